/*
 * Runs a call for staff in two windows: the first sells a call of a chosen level, the second lists
 * those who answered and hires them. They share session().people.staffList, which nextButton fills
 * and hire shortens. The fee is paid for the call itself, whether or not anyone is hired
 * afterwards.
 */
#include "core/state/session.h"

#include "clock/rules/monthly_balance.h"
#include "core/rules/chronicle.h"
#include "core/rules/people_data.h"
#include "core/rules/static_data.h"
#include "core/windows/window.h"
#include "engine/ui/widgets.h"
#include "people/rules/new_people.h"

#include <fmt/format.h>

using engine::Object;

namespace {

std::string inCoins(int amount) {
    return toolClass::returnShortMoney(amount) + LanguageData::blankTrans() + trans("两");
}

} // namespace

namespace recruitLevelWindowClass {
namespace {

// Lies outside the levels, which start at 1, and marks that no row has been chosen.
constexpr int noLevel = -1;
constexpr staticData::LevelTable<std::string_view> offers{
    {"乡村求贤", "小镇求贤", "县城求贤", "郡城求贤", "州城求贤", "九州求贤"}};

/// The six levels of a call for staff. Each asks for the title of its own number.
class Window : public engine::Component {
public:
    // All three refusals come before the payment, so a refused call costs nothing and keeps the
    // earlier applicants. A call of level 3 needs a title of at least 3.
    void nextButton() {
        constexpr int answering = 3;
        if (recruitLv == noLevel)
            return;
        const int fee = staticData::recruitCostLv[recruitLv];
        if (refusedForLackOfMoney(static_cast<float>(fee)))
            return;
        if (game().title < recruitLv)
            return showAlert("称号不符合要求");
        toolClass::addMoney(-fee, moneyType::recruit);
        // Those left over from the previous call go, and the new list is complete before the next
        // window opens to show it.
        session().people.staffList.clear();
        for (int i = 0; i < answering; ++i)
            session().people.staffList.push_back(generaPeopleClass::generaRecruit(recruitLv));
        backButtonClass::dismissWindow(object());
        windowManagerClass::onlyOpenNewWindow(windowName::recrutingWindow, false);
    }

private:
    void onOpen() override {
        recruitLv = noLevel;
        for (int level = 1; level <= offers.topLevel; ++level) {
            // The rows are fixed children named by their level, "1" and so on, each with a label
            // such as "name1".
            const Object row = Content[numberText(level)];
            setText(row[fmt::format("name{}", level)],
                    fmt::format("{}{}({} {})", trans(offers[level]), LanguageData::blankTrans(), trans("费用"),
                                inCoins(staticData::recruitCostLv[level])));
            // Captures by value, because row and level end with each turn of the loop while the
            // handler lives on.
            onClick(row, [=, this] {
                engine::selectRow(row);
                chooseButton.show();
                recruitLv = level;
            });
        }
    }

    void onClose() override {
        // The rows are not rebuilt on opening, so the mark of the last choice has to be removed
        // here.
        for (const Object row : Content.children())
            engine::markRow(row, engine::RowLook::plain);
    }

    Object Content = ref("Content");
    Object chooseButton = ref("chooseButton");
    int recruitLv = noLevel;
};

const engine::Registration<Window> registration{"recruitLevelWindowClass", {{"nextButton", &Window::nextButton}}};

} // namespace
} // namespace recruitLevelWindowClass

namespace recruitResultWindowClass {
namespace {

/// Those who answered a call. Hiring costs nothing, but takes a month's wage in hand.
class Window : public engine::Component {
public:
    void hire() {
        if (choosePeople.empty())
            return showAlert("没有选择");
        if (refusedForLackOfMoney(static_cast<float>(choosePeople.get(person::salary))))
            return;
        // Takes the choice and empties it in one step, so that a second press finds nobody chosen
        // and cannot hire the same person twice.
        const Record hired = std::exchange(choosePeople, {});
        game().staffData.push_back(hired);
        // Finds the applicant by equality of the whole record, and must come before the redraw,
        // which builds its rows from this list.
        std::erase(session().people.staffList, hired);
        peopleToolClass::addStory(hired, LanguageData::blankTrans() + trans("被招募"));
        chooseButton.hide();
        redraw();
        // Comes after the newcomer has joined staffData, so that the costs can take the new wage
        // into account.
        dailyCostClass::dailyCost();
    }

private:
    void onOpen() override {
        rebuildList(Content, ReturnResource::returnPrefeb("staffLine"), session().people.staffList,
                    [this](Object row, const Record& recruit) { describe(row, recruit); });
        noneStaff.setShown(session().people.staffList.empty());
    }

    void describe(Object row, const Record& recruit) {
        setNameByGender(row["name/nameLabel"], GetPeopleData::Name(recruit), recruit.get(person::gender));
        setText(row["koucai/koucaiLabel"], recruit.get(person::koucai));
        setText(row["guanli/guanliLabel"], recruit.get(person::guanli));
        setText(row["meili/meiliLabel"], GetPeopleData::Meili(recruit));
        setText(row["money/moneyLabel"], inCoins(recruit.get(person::salary)));
        // Copies the whole record into the handler, so the choice does not depend on the list
        // entry, which hire erases.
        onClick(row, [=, this] {
            engine::selectRow(row);
            chooseButton.show();
            choosePeople = recruit;
        });
    }

    Object Content = ref("Content");
    Object chooseButton = ref("chooseButton");
    Object noneStaff = ref("noneStaff");
    Record choosePeople;
};

const engine::Registration<Window> registration{"recruitResultWindowClass", {{"hire", &Window::hire}}};

} // namespace
} // namespace recruitResultWindowClass

/*
 * Draws one person's page and routes its buttons to the rules and windows that act on that person.
 * showPerson() stores the record in the window's args and opens the window; onOpen() then fills
 * the page from those args, and the button handlers work on the same record. Handlers that can be
 * refused ask the rule first and return without opening anything. The leaving question and the
 * experience bars find the person through shownPerson().
 */
#include "people/windows/person_window.h"

#include "core/rules/ledger.h"
#include "core/rules/lookups.h"
#include "core/rules/people_data.h"
#include "core/rules/talents.h"
#include "core/services/resources.h"
#include "core/state/session.h"
#include "core/windows/portrait.h"
#include "core/windows/window.h"
#include "engine/platform/log.h"
#include "engine/ui/widgets.h"
#include "people/rules/experience.h"
#include "people/rules/health.h"
#include "people/rules/items.h"
#include "people/rules/person_actions.h"
#include "people/rules/posts.h"
#include "people/rules/treasures.h"
#include "people/windows/item_window.h"
#include "people/windows/leaving_window.h"
#include "people/windows/picker.h"
#include "people/windows/treasure_window.h"

#include <fmt/format.h>

namespace peopleDetailWindowClass {
namespace {

using engine::Object;
using GetPeopleData::IsStaff;
using windowManagerClass::onlyOpenNewWindow;
using windowManagerClass::openNewWindow;

class Window : public engine::Component {
public:
    PersonArgs args;

    // An ID of 0 stands for no relative and yields `nobody` exactly as given, so a caller that
    // wants it translated does that beforehand.
    std::string nameOr(Key<int> relative, std::string_view nobody) const {
        const int id = args.peopleData.get(relative);
        return id == 0 ? std::string(nobody) : FindClass::returnPeopleNameWithID(id);
    }

    /// Also ends a pregnancy whose day has passed.
    std::string headline() const {
        // huaiyun holds the due day, with 0 for no pregnancy. On day 100, a due day of 120 reads
        // as 20 days left, 100 still reads as 0 days left, and 99 is overdue and reset to 0.
        const int due = args.peopleData.get(person::huaiyun);
        const bool isOverdue = due > 0 && due < game().date;
        if (isOverdue)
            args.peopleData.set(person::huaiyun, 0);
        // The flag is false only on the draw that ends the pregnancy; on the next one due is
        // already 0 and the flag is true again.
        std::string name = GetPeopleData::NameWithColor(args.peopleData, !isOverdue);
        if (due <= 0 || isOverdue)
            return name;
        return name + LanguageData::blankTrans() + trans("怀孕中，还有{Value}天", {{"Value", due - game().date}});
    }

    void askAboutLeaving(std::string_view how, std::string_view question) const {
        comfirmRemovePeopleWindowClass::open({std::string(how), IsStaff(args.peopleData) ? "staff" : "family"},
                                             question);
    }

    void removeButton() {
        if (refusedToSendAway(args.peopleData))
            return;
        askAboutLeaving("remove", IsStaff(args.peopleData)
                                      ? "解约后不可再找回*n确认吗？"
                                      : "逐出家门后该人物好感度会降低至-100，全家族人员好感度降低20，确认吗？");
    }

    void clickRetireButton() {
        if (!refusedToRetire(args.peopleData))
            askAboutLeaving("retire", "退休后不占用家族人数，但从此不可以再为家族效力，确认吗？");
    }

    static void openEditNameWindow() { onlyOpenNewWindow("editNameWindow"); }

    // Flips the stored flag instead of reading the toggle, so it must run once per flip by the
    // player; a second run would restore the old value.
    void switchShengyuToggle() { args.peopleData.set(person::autoShengyu, !args.peopleData.get(person::autoShengyu)); }

    void openChangeFaceWindow() {
        if (refusedNewFace(args.peopleData))
            return;
        openNewWindow(object(), "ChangeFaceWindow");
    }

    void OpenDaojuWindow() {
        if (refusedAsGone(args.peopleData))
            return;
        DaojuWindowClass::open(object(), {.View = false, .PeopleData = args.peopleData});
    }

    void grantTreasure() {
        if (refusedAsGone(args.peopleData))
            return;
        BaowuWindowClass::open(object(), {.IsViewMode = false, .GetBaowuPeople = args.peopleData});
    }

    void takeTreasureBack() {
        BaowuWindowClass::takeBack(BaowuWindowClass::GetPeopleBaowu(args.peopleData));
        // Granting goes on in another window, but taking back finishes here, so the page is
        // redrawn to update the slot, its texts and its two buttons.
        redraw();
    }

    void clickWenhao(std::string type) { onlyOpenNewWindow(find(type == "haogandu" ? "affinityHelp" : "helpWindow")); }

private:
    void onOpen() override {
        engine::logInfo(fmt::format("peopleID {0}", args.peopleData.at(person::ID)));
        DisplayProfile::display(mainBg, args.peopleData);
        // Drawing the headline can clear an overdue huaiyun, so the steps after it, such as
        // mayConceiveUnasked() in showActions(), see the record already updated.
        setText(mainBg["nameLabel"], headline());
        showStanding(mainBg["LeftInfo"]);
        showAbilities();
        showTreasure(mainBg["Prop"]);
        rebuildList(storyContents, ReturnResource::returnPrefeb("storyLabelLine"), args.peopleData.get(person::story),
                    [](Object row, const std::string& line) { setText(row, line); });
        showActions();
    }

    void showStanding(Object info) const {
        const bool isStaff = IsStaff(args.peopleData);
        const int generation = args.peopleData.get(person::genera);
        const int affinity = args.peopleData.edit(person::affinity)[game().bossID];
        setText(info["healthyLabel"], HealthyClass::HealthyColor(args.peopleData.get(person::healthy)));
        // The generation decides what this line of the page means: 0 gives the monthly wage under
        // its own caption, 3 gives the family generation as "3".
        setTextTrans(info["salary"], generation < 1 ? "每月工钱" : "家族代数");
        setText(info["generaLabel"], generation < 1 ? toolClass::returnShortMoney(args.peopleData.get(person::salary)) +
                                                          LanguageData::blankTrans() + trans("两")
                                                    : std::to_string(generation));
        setTextTrans(info["relationLabel"], isStaff ? "雇工" : args.peopleData.get(person::relation));
        setText(info["stateLabel"], stateText(args.peopleData));
        // The head's entry would be an affinity toward themselves, so it is shown as dashes, as it
        // is for staff.
        setText(info["affinityLabel"], isStaff || args.peopleData.get(person::boss) ? "---" : std::to_string(affinity));
        info["coupleObj"].setShown(!isStaff);
        setText(info["coupleObj/coupleLabel"], nameOr(person::coupleID, trans("无")));
        setText(info["parentLabel"], nameOr(person::fatherID, "-") + "/" + nameOr(person::motherID, "-"));
        // Set silently so that drawing the page does not run the toggle's handler, which would
        // flip the stored flag on a mere redraw.
        info["shengyuToggle"].get<engine::Toggle>().setOnSilently(args.peopleData.get(person::autoShengyu));
    }

    void showAbilities() const {
        setText(mainBg["WuxingLabel"], args.peopleData.get(person::Wuxing));
        // The key's name doubles as the name of the child object, so an ability added to the list
        // needs a child of that name with a "value" inside it.
        for (const Key<int> ability : person::abilities)
            setText(mainBg[ability.name]["value"], args.peopleData.get(ability));
        const std::string& talent = args.peopleData.get(person::skill);
        setTextTrans(mainBg["skillLabel"], talent);
        setText(mainBg["skillEffectLabel"], returnSkillEffectClass::returnSkillEffect(talent, 1));
    }

    void showTreasure(Object slot) const {
        // Just the first treasure held is shown. front() may be called only on a non-empty list,
        // which is why hasOne guards each use below.
        const StringList& held = GetPeopleData::Baowu(args.peopleData);
        const bool hasOne = !held.empty();
        setImage(slot["Bg"], engine::Sprite(hasOne ? "Kit/slot" : "Kit/slot-locked"));
        slot["Bg/Image"].setShown(hasOne);
        if (hasOne)
            setImage(slot["Bg/Image"], ReturnResource::returnImage("Baowu/" + held.front()));
        setText(slot["Name"], trans("宝物") + ": " + trans(hasOne ? held.front() : "无"));
        setText(slot["Effect"],
                trans("效果") + ": " + (hasOne ? BaowuWindowClass::ReturnBaowuEffectText(held.front()) : trans("无")));
    }

    /// Nothing can be done to a mere candidate, nor to anybody while an heir has to be chosen.
    void showActions() const {
        // While CanBack is false the bottom buttons, both treasure buttons and the toggle are
        // hidden together. The close button goes too, but it does not depend on belongsToHouse().
        const bool canAct = session().people.CanBack && belongsToHouse(args.peopleData);
        const bool hasTreasure = !args.peopleData.get(person::Baowu).empty();
        const bool isStaff = IsStaff(args.peopleData);
        find("titleBar/closeButton").setShown(session().people.CanBack);
        mainBg["LeftInfo/shengyuToggle"].setShown(canAct && mayConceiveUnasked(args.peopleData));
        mainBg["Prop/BlueButton"].setShown(canAct && !hasTreasure);
        mainBg["Prop/RedButton"].setShown(canAct && hasTreasure);
        mainBg["Bottom"].setShown(canAct);
        // Retiring is offered only to living family who have not retired yet; clickRetireButton()
        // still asks the rule again on the click.
        mainBg["Bottom/retireButton"].setShown(!isStaff && args.peopleData.get(person::state) != "retire" &&
                                               !args.peopleData.get(person::dead));
        setTextTrans(mainBg["Bottom/removeButton/Text"], isStaff ? "解约" : "逐出家门");
    }

    Object mainBg = ref("mainBg");
    Object storyContents = ref("storyContents");
};

const engine::Registration<Window> registration{"peopleDetailWindowClass",
                                                {{"openEditNameWindow", &Window::openEditNameWindow},
                                                 {"removeButton", &Window::removeButton},
                                                 {"clickRetireButton", &Window::clickRetireButton},
                                                 {"switchShengyuToggle", &Window::switchShengyuToggle},
                                                 {"openChangeFaceWindow", &Window::openChangeFaceWindow},
                                                 {"OpenDaojuWindow", &Window::OpenDaojuWindow},
                                                 {"grantTreasure", &Window::grantTreasure},
                                                 {"takeTreasureBack", &Window::takeTreasureBack},
                                                 {"clickWenhao", &Window::clickWenhao}}};

/// How near the base ability named by `KeyName` is to its next point.
class ExperienceBar : public engine::Component {
    void onOpen() override {
        const auto ability = enumFromName<PeopleKeyEnum>(parameter("KeyName"));
        // A KeyName that matches no PeopleKeyEnum name leaves the bar at 0.
        object().get<engine::Slider>().setValue(ability ? GetPeopleData::GetEXP(shownPerson(), *ability) / 100 : 0);
    }
};

const engine::Registration<ExperienceBar> barRegistration{"EXPDisplayClass"};

} // namespace

void showPerson(const Record& someone) {
    // The args must be in place before the window opens, since onOpen() draws from them.
    windowManagerClass::FindWindowByName(windowName::peopleDetailWindow).get<Window>().args = {someone};
    onlyOpenNewWindow(windowName::peopleDetailWindow);
}

Record shownPerson() {
    return windowManagerClass::FindWindowByName(windowName::peopleDetailWindow).get<Window>().args.peopleData;
}

} // namespace peopleDetailWindowClass

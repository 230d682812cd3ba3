/*
 * Lets the player set the number of one kind of crew with a slider, and shows what the change does
 * to the daily wages. open picks the kind and shows the dialog; onOpen then reads the current
 * count and the cap through the kind's member pointers in CrewKind and fills in texts and slider.
 * Moving the slider redraws labels and stores nothing. The confirm and maximum buttons end in
 * hireAndLeave, which writes the count to the game state, while the clean button goes through
 * cleanStaff, after a second dialog if goods are aboard.
 */
#include "people/legacy/crew_count_window.h"

#include "core/rules/static_data.h"
#include "core/state/settings.h"
#include "core/windows/window.h"
#include "engine/ui/widgets.h"
#include "market/rules/crew_cargo.h"

#include <fmt/format.h>

namespace peopleChangeWindowClass {
namespace {

using engine::Object;
using Kind = ::staffType;

struct Wording {
    std::string title;
    std::string detail;
};

/// The texts about guards, doctors and cooks are not in the tables, and exist in two languages only.
std::string_view inLanguage(std::string_view simplified, std::string_view english) {
    // Any language other than "CN" gets the English text.
    return CoverClass::sysData.language == "CN" ? simplified : english;
}

// The blank of the current language goes on both sides of the number, and the two texts are
// translated separately, so each has to be a key of its own.
std::string numberBetween(std::string_view before, int number, std::string_view after) {
    return fmt::format("{0}{1}{2}{1}{3}", trans(before), LanguageData::blankTrans(), number, trans(after));
}

// The casts keep this from being an integer division, which would give 0 for every count below the
// maximum; 3 of 4 gives 75%. max must not be 0, so callers test max >= 1 first.
std::string percentOf(int now, int max) {
    return fmt::format("{}%", toInt(static_cast<float>(now) / static_cast<float>(max) * 100));
}

Wording aboutHands() {
    return {trans("调整伙计数量"),
            numberBetween("领队每", staticData::lingduiGuanAddHuoji, "点管理伙计上限+1") + '\n' +
                numberBetween("副领队每", staticData::fulingduiGuanAddHuoji, "点管理伙计上限+1[副领队]") + '\n' +
                trans("每名伙计可以操作1辆驴车")};
}

Wording aboutCarts() {
    return {trans("调整驴车数量"),
            trans("每1伙计驴车上限+1") + '\n' + numberBetween("每辆驴车提供", staticData::perCarLoad, "载货量")};
}

// With a cap of 1 or more the text ends on the lowered chance and the share of filled posts is
// appended, so 3 guards of 4 add 75%. With a cap of 0 there is no share to compute, and the text
// explains what guards are good for.
Wording aboutGuards(int now, int max) {
    const std::string_view detail =
        max >= 1
            ? inLanguage("*每{0}伙计护卫需求+1\n遇上劫匪的概率降低", // not a key
                         "*Guard demand + 1 eyery {0} coachman\nProbability of meeting robber reduce ")
            : inLanguage("每{0}伙计护卫需求+1\n护卫可以降低遇到劫匪的概率", // not a key
                         "Guard demand + 1 eyery {0} coachman\nGuard can reduce the probability of meeting robber");
    return {std::string(inLanguage("调整护卫数量", "Adjust guard numbers")), // not a key
            fill(detail, {{"0", staticData::huojiToHuwei}}) + (max >= 1 ? percentOf(now, max) : "")};
}

// Chooses by the cap in the same way as aboutGuards, with the appended share standing for the
// lowered chance of illness.
Wording aboutDoctors(int now, int max) {
    const std::string_view detail =
        max >= 1 ? inLanguage("*每{0}伙计郎中需求+1\n伙计生病的概率降低", // not a key
                              "*Mechanic demand + 1 eyery {0} coachman\nProbability of coachman get sick reduce ")
                 : inLanguage("*每{0}伙计郎中需求+1\n郎中可以降低伙伴生病的概率", // not a key
                              "*Mechanic demand + 1 eyery {0} coachman\n"
                              "Mechanic can reduce the probability of coachman get sick");
    return {std::string(inLanguage("调整郎中数量", "Adjust mechanic numbers")), // not a key
            fill(detail, {{"0", staticData::huojiToDoc}}) + (max >= 1 ? percentOf(now, max) : "")};
}

// The bonus is cookAddSpeed times the cooks already hired, so it needs no cap and has one wording
// for all counts.
Wording aboutCooks(int now) {
    const std::string_view detail =
        inLanguage("*每{0}伙计厨师需求+1\n商队的移动速度增加{1}%", // not a key
                   "*Chef demand + 1 eyery {0} coachman\nCaravan movement speed increased by {1}%");
    return {std::string(inLanguage("调整厨师数量", "Adjust chef numbers")), // not a key
            fill(detail, {{"0", staticData::huojiToCook}, {"1", staticData::cookAddSpeed * static_cast<float>(now)}})};
}

Wording wordingOf(Kind kind, int now, int max) {
    switch (kind) {
    case Kind::staff:
        return aboutHands();
    case Kind::car:
        return aboutCarts();
    case Kind::soldier:
        return aboutGuards(now, max);
    case Kind::doctor:
        return aboutDoctors(now, max);
    // Any kind without a case above is worded as cooks.
    default:
        return aboutCooks(now);
    }
}

/// Sets how many of one kind the crew has. It lies inside the older crew window.
class Window : public engine::Component {
public:
    /// The kind that the dialog works on.
    Kind staffType = Kind::staff;

    // Compares the count at opening with the slider's. With a wage of 5, going from 4 to 6 shows
    // 20 → 30, each sum passed through returnShortMoney.
    void onSLiderChange() {
        const int wage = crewKind(staffType).wage;
        setText(find("countLabel"), fmt::format("{} → {}", nowNum, chosenCount()));
        setText(find("resultLabel"), fmt::format("{}{}{} → {}", trans("每日总工钱"), LanguageData::blankTrans(),
                                                 toolClass::returnShortMoney(nowNum * wage),
                                                 toolClass::returnShortMoney(chosenCount() * wage)));
    }

    // Both checks come before anything is written, so a refused confirmation leaves the crew as it
    // was and the dialog open.
    void okButtonClick() {
        if (game().money <= 0)
            return showAlert("银两大于零才可募集商队");
        if (mustWarnFirst())
            return showAlert("商队当前存在商品，调整商队可能会导致商品丢失(再次确认可以进行调整)");
        hireAndLeave(chosenCount());
        game().firstTeamPeopleChange = true;
    }

    void cleanButtonFunc() {
        if (game().playerGoodsData.empty())
            return cleanTeamFunc();
        const Object comfirmWindow = object().parent()["comfirmWindow"];
        // Bound here rather than in the registration, because the button belongs to a sibling of
        // this dialog.
        onClick(comfirmWindow["OKButton"], [this] { cleanTeamWithGood(); });
        windowManagerClass::onlyOpenNewWindow(comfirmWindow);
    }

    // Takes the cap itself, whatever the slider shows.
    void MaxButtonFunc() { hireAndLeave(game().*crewKind(staffType).cap); }

private:
    /// With goods aboard, every other confirmation of hands or carts only warns.
    bool mustWarnFirst() {
        if (staffType != Kind::staff && staffType != Kind::car)
            return false;
        // Hands and carts have separate flags, so a warning about one does not count for the
        // other.
        bool& warned = staffType == Kind::staff ? minusStaffComfirm : minusCarComfirm;
        // With goods aboard the flag flips: the first confirmation sets it and warns, the second
        // clears it and goes through. Without goods it ends up false at once.
        warned = !warned && !game().playerGoodsData.empty();
        return warned;
    }

    // The count is stored first, because fitCrewAndCargo and CalTeamFunc take no arguments and can
    // learn of it from the game state alone.
    void hireAndLeave(int count) const {
        game().*crewKind(staffType).count = count;
        if (staffType == Kind::staff)
            fitCrewAndCargo();
        CalTeamFunc();
        backButtonClass::backButtonStatic();
    }

    void cleanTeamFunc() const {
        cleanStaff(staffType);
        backButtonClass::backButtonStatic();
    }

    // Goes back twice, once inside cleanTeamFunc and once here, since the confirmation lies over
    // this dialog and both have to close.
    void cleanTeamWithGood() const {
        cleanTeamFunc();
        backButtonClass::backButtonStatic();
    }

    void onOpen() override {
        const CrewKind& crew = crewKind(staffType);
        // Kept for the whole visit as the left side of the arrows, so it has to be set before
        // onSLiderChange runs below.
        nowNum = game().*crew.count;
        const int maxNum = game().*crew.cap;
        const Wording wording = wordingOf(staffType, nowNum, maxNum);
        setText(find("titleLabel"), wording.title);
        setText(detailLabel, wording.detail);
        setText(find("maxLabel"), maxNum);
        setText(find("singleValueLabel"),
                trans("每人每日工钱") + LanguageData::blankTrans() + toolClass::returnShortMoney(crew.wage));
        // The range is set before the value, so that the count is placed on the scale of the kind
        // now shown.
        slider().setMax(static_cast<float>(maxNum));
        slider().setValueSilently(static_cast<float>(nowNum));
        // Called by hand, so that the labels are drawn even if the slider stands where it stood
        // for the last kind.
        onSLiderChange();
    }

    engine::Slider& slider() const { return find("Slider").get<engine::Slider>(); }
    int chosenCount() const { return toInt(slider().value()); }

    Object detailLabel = ref("detailLabel");
    /// The count when the dialog opened.
    int nowNum = 0;
    /// The player has been warned that fewer hands, or fewer carts, may cost goods.
    bool minusStaffComfirm = false;
    bool minusCarComfirm = false;
};

const engine::Registration<Window> registration{"peopleChangeWindowClass",
                                                {{"onSLiderChange", &Window::onSLiderChange},
                                                 {"okButtonClick", &Window::okButtonClick},
                                                 {"MaxButtonFunc", &Window::MaxButtonFunc},
                                                 {"cleanButtonFunc", &Window::cleanButtonFunc}}};

} // namespace

void open(engine::Object window, staffType kind) {
    // Set before opening, since onOpen takes the texts, cap and wage from it. The object passed in
    // must carry this component.
    window.get<Window>().staffType = kind;
    windowManagerClass::onlyOpenNewWindow(window);
}

} // namespace peopleChangeWindowClass

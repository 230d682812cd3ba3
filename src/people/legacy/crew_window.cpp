/*
 * Draws the overview of the caravan's leaders, hands, carts and services, and leads to the dialogs
 * that change them. onOpen reads everything from the game state and keeps no copy, so a change
 * made here shows after a redraw. The buttons reach their handlers through the registration at the
 * end, by name. Most handlers that look into or change the crew first ask refusedOnTheRoad, which
 * both tells the player and stops the action.
 */
#include "core/rules/lookups.h"
#include "core/rules/people_data.h"
#include "core/state/enum_names.h"
#include "core/state/records/person.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "people/legacy/crew_count_window.h"
#include "people/legacy/service_level_window.h"
#include "people/rules/crew.h"
#include "people/rules/health.h"
#include "people/windows/caravan_status.h"
#include "people/windows/person_window.h"
#include "people/windows/picker.h"
#include "travel/rules/move_speed.h"

#include <fmt/format.h>

namespace teamWindowClass {
namespace {

using engine::Object;
using windowManagerClass::onlyOpenNewWindow;
using windowManagerClass::openNewWindow;

// Raises the alert itself, so callers just return when it answers true.
bool refusedOnTheRoad() {
    const bool moving = game().playerInCity == "moving";
    if (moving)
        showAlert("移动中不能调整");
    return moving;
}

void showAbilities(Object row, int management, int eloquence, int charm) {
    setText(row["Man"], management);
    setText(row["Elo"], eloquence);
    setText(row["Cha"], charm);
}

/// An empty record stands for a vacant post.
void showLeader(Object row, Object nameLabel, const Record& leader) {
    // The test for an empty record comes first, so that a vacant post is never coloured as ill.
    // Anyone below fullHealth counts as ill.
    const bool ill = !leader.empty() && leader.get(person::healthy) < fullHealth;
    setText(nameLabel, leader.empty() ? trans("无") : GetPeopleData::Name(leader));
    setTextColor(nameLabel, engine::Color::hex(ill ? 0xAD7BE2 : 0x323232));
    showAbilities(row, leader.get(person::guanli), leader.get(person::koucai), leader.get(person::meili));
}

// The member pointers in CrewKind let one function serve every kind. With 3 hired, a cap of 8 and
// a wage of 5, it shows 3 / 8 and a cost of 15 before shortening.
void showHired(Object countLabel, Object costLabel, staffType kind) {
    const CrewKind& crew = crewKind(kind);
    setText(countLabel, fmt::format("{} / {}", game().*crew.count, game().*crew.cap));
    setText(costLabel, toolClass::returnShortMoney(game().*crew.count * crew.wage));
}

void showService(Object row, int level, int wage) {
    setText(row["Level/Label"], LevelAdjustWindowClass::levelText(level));
    setText(row["Cost/Label"], wage);
}

// An id of 0 means that the post is vacant, and the caller's text is shown instead of a person.
// The road check comes first, so a moving caravan gives one alert and not two.
void visitDeputy(int id, std::string_view ifVacant) {
    if (refusedOnTheRoad())
        return;
    if (id == 0)
        return showAlert(ifVacant);
    peopleDetailWindowClass::showPerson(FindClass::FindPeopleWithID(id));
}

// The post belongs to the head of the family, so the button explains this instead of opening a
// picker.
void changeLeader() {
    showAlert("主领队必须由家主担任");
}

// Needs no test for a vacancy, unlike the deputies, because the head of the family always holds
// this post.
void clickLingdui() {
    if (!refusedOnTheRoad())
        peopleDetailWindowClass::showPerson(dataToolClass::returnBossData());
}

void clickLingdui1() {
    visitDeputy(game().subLeaderID1, "当前没有副领队1");
}

void clickLingdui2() {
    visitDeputy(game().subLeaderID2, "当前没有副领队2");
}

/// The caravan as it was managed before vehicles and posts: leaders, hands, carts and two services. Nothing opens it.
class Window : public engine::Component {
public:
    // The two deputies differ only in the post handed to the picker, which decides whose place is
    // filled.
    void changeSubLeader1() { pickDeputy(choosePeopleTypeEnum::Fulingdui1); }
    void changeSubLeader2() { pickDeputy(choosePeopleTypeEnum::Fulingdui2); }

    void openPeopleChangeWindow(const std::string& kind) {
        // The text must spell the name of a staffType value, because value() takes the conversion
        // as successful. It is resolved before the road check, so a wrong name shows up even while
        // moving.
        const staffType chosen = enumFromName<staffType>(kind).value();
        if (!refusedOnTheRoad())
            peopleChangeWindowClass::open(find("peopleChangeWindow"), chosen);
    }

    void MaxButtonFunc() {
        if (refusedOnTheRoad())
            return;
        maxTeamFunc();
        // This window stays open, so the new counts and costs have to be drawn again by hand.
        redraw();
    }

    // The type is passed on as text and not interpreted here.
    void clickLevelAdjustWindow(const std::string& type) {
        if (refusedOnTheRoad())
            return;
        LevelAdjustWindowClass::open(type);
    }

    void clickPropWindow() { openNewWindow(object(), "PropWindow"); }
    void openAutoTeamClass() { openNewWindow(object(), windowName::AutoTeamWindow); }
    void backWindow() { openNewWindow(object(), windowName::cityWindow, false); }

private:
    // Resets the mark on every close, so that it does not carry over to the next visit.
    void onClose() override { session().people.fromMenu = false; }

    void pickDeputy(choosePeopleTypeEnum post) {
        if (refusedOnTheRoad())
            return;
        // Names the post alone and leaves the picker's other arguments at their defaults.
        choosePeopleWindowClass::open(object(), {.choosePeopleType = post});
    }

    void onOpen() override {
        showLeaders(find("page0/teamLeader"));
        showCrew(find("page0/teamStaffBg"));
        // The levels are stored in the game state, while the wages beside them are worked out anew
        // at each drawing.
        showService(find("page0/LevelInfo/huwei"), game().huweiLevel, MoveSpeedClass::calHuweiCost());
        showService(find("page0/LevelInfo/langzhong"), game().langzhongLevel, MoveSpeedClass::calLangzhongCost());
        setText(totalCostLabel, toolClass::returnShortMoney(game().teamTotalCost));
        showCaravanStatus(find("page0/statuBg/Text"));
    }

    // The deputies are looked up by id on each drawing, and showLeader copes with an empty record.
    // The row of totals comes from the team's own fields and is not summed from the three rows
    // above it.
    void showLeaders(Object panel) const {
        showLeader(panel["leader"], leaderNameLabel, dataToolClass::returnBossData());
        showLeader(panel["leader1"], subLeaderNameLabel1, FindClass::FindPeopleWithID(game().subLeaderID1));
        showLeader(panel["leader2"], subLeaderNameLabel2, FindClass::FindPeopleWithID(game().subLeaderID2));
        showAbilities(panel["total"], game().teamGuanLi, game().teamKoucai, game().teamMeili);
        setText(panel["huojiMax/Image/Text"], game().staffMax);
        setText(panel["kanjiaLi/Image/Text"], numberText(game().kanjiali) + "%");
        setText(panel["moveSpeed/Image/Text"], numberText(MoveSpeedClass::returnMoveSpeed()));
    }

    // Static, because it needs nothing but the panel and the game state. Of the kinds of crew,
    // hands and carts alone have a row here.
    static void showCrew(Object panel) {
        showHired(panel["staff/staffNum"], panel["staff/staffCost"], staffType::staff);
        showHired(panel["car/carNum"], panel["car/carCost"], staffType::car);
        setText(panel["total/Load/Label"], game().loadMax);
    }

    Object leaderNameLabel = ref("leaderNameLabel");
    Object subLeaderNameLabel1 = ref("subLeaderNameLabel1");
    Object subLeaderNameLabel2 = ref("subLeaderNameLabel2");
    Object totalCostLabel = ref("totalCostLabel");
};

// Handlers that need no window object are free functions and stand in the same table as the
// methods. The names on the left are what the handlers are found by, so renaming one here breaks
// its button.
const engine::Registration<Window> registration{"teamWindowClass",
                                                {{"changeLeader", changeLeader},
                                                 {"changeSubLeader1", &Window::changeSubLeader1},
                                                 {"changeSubLeader2", &Window::changeSubLeader2},
                                                 {"clickLingdui", clickLingdui},
                                                 {"clickLingdui1", clickLingdui1},
                                                 {"clickLingdui2", clickLingdui2},
                                                 {"openPeopleChangeWindow", &Window::openPeopleChangeWindow},
                                                 {"MaxButtonFunc", &Window::MaxButtonFunc},
                                                 {"clickLevelAdjustWindow", &Window::clickLevelAdjustWindow},
                                                 {"clickPropWindow", &Window::clickPropWindow},
                                                 {"openAutoTeamClass", &Window::openAutoTeamClass},
                                                 {"backWindow", &Window::backWindow}}};

} // namespace
} // namespace teamWindowClass

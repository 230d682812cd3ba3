/*
 * Sets up games with a family, a home or treasures and registers the visits to the windows that
 * show them. A starting point changes the global game state and leaves a window open; then() wraps
 * it and goes on by clicks, so that a visit reads as a starting point followed by the controls
 * pressed. The tours are built at program start, but the functions they hold run later, when a
 * visit is made.
 */
#include "core/rules/chronicle.h"
#include "core/services/texts.h"
#include "core/services/window_stack.h"
#include "core/state/map_state.h"
#include "core/state/session.h"
#include "family/rules/bedroom.h"
#include "family/rules/face_change.h"
#include "family/rules/rare_treasures.h"
#include "market/rules/cargo.h"
#include "people/rules/treasures.h"
#include "people/windows/person_window.h"
#include "play/window_tour.h"
#include "player/messages.h"
#include "support/city_visit.h"
#include "support/family.h"

namespace {

using Reach = std::function<void(Player&)>;
using windowManagerClass::onlyOpenNewWindow;

// Runs `first` and then clicks the controls in order, so each has to be on screen once the click
// before it is done. Both arguments are captured by copy, as the result outlives this call.
Reach then(Reach first, std::vector<std::string> controls) {
    return [=](Player& player) {
        first(player);
        for (const std::string& control : controls)
            player.click(control);
    };
}

/// Three generations, with a death, pupils, treasures and a history.
void atHub(Player& player) {
    settleDown(9);
    const Record head = dataToolClass::returnBossData();
    // Moves the birth 14,600 days back, so that the head is old enough for grown children. The
    // spouse's birth is reckoned from it below, 700 days later, and so has to come after.
    head.add(person::born, -40 * 365);
    const Record spouse = giveSpouse().set(person::born, head.get(person::born) + 700);
    // Children are given to a mother, which is the spouse of a male head and otherwise the head.
    const Record mother = isMale(head) ? spouse : head;
    const Record daughter = giveChild(mother, 31, "female");
    giveSpouse(daughter);
    giveChild(mother, 28).set(person::dead, true).set(person::deadAge, 22);
    giveChild(mother, 19);
    for (const int age : {12, 9, 5, 1})
        giveChild(daughter, age);
    // The index counts back from uniqueID, so this line depends on the grandchildren just given:
    // another person added before it could make someone else the pupil.
    game().eduListID[game().uniqueID - 3] = 1;
    play::readMessages(player);
    for (const char* name : {"Shangdao", "Baojian", "Xinzhizhuqitushuo", "Taowan", "Ditu"})
        BaowuWindowClass::AddNewBaowu(name);
    BaowuWindowClass::give(game().BaowuData[2], spouse);
    peopleToolClass::addDashiji(trans("家族宅邸落成"));
    session().family.IsFromZhaidi = false;
    player.click("familyButton");
}

// The same button leads to different windows by level: the visits below expect noneFamilyWindow at
// 0 and zhaidiWindow at 10.
Reach atHome(int homeLv) {
    return [=](Player& player) {
        settleDown(homeLv);
        game().money = 30'000;
        game().inputMaterial1 = 4;
        dataToolClass::changePlayerGoodsOnly("mucai", 5);
        dataToolClass::changePlayerGoodsOnly("tongkuangshi", 5);
        enterService(player, "homeButton");
    };
}

void readyToBuild(Player& player) {
    atHome(1)(player);
    // Set after atHome, which would otherwise put back its 30,000 of money and 4 of the first
    // material.
    game().money = 50'000;
    game().inputMaterial1 = game().inputMaterial2 = 12;
}

// A function of its own because then() can only click, while the city is tapped on the map, after
// a short wait.
void pickNewHome(Player& player) {
    then(atHub, {"moveHouseButton"})(player);
    player.seconds(0.2f);
    player.tap("cityFatherNode/hangzhou");
}

void atCapital(Player& /*player*/) {
    game().playerInCity = session().map.currentCityName = "changan";
    game().BaowuDian = 7;
    game().fame = 240;
    game().wareHouseMax = 6;
    game().heirLoomDic["lunyu"] = 2;
    zhenBaoWindowClass::addZhenbao("wenfangsibao", 2, "caravan");
    game().zhenBaoStoreData["jinsixian"] = 0;
    onlyOpenNewWindow(windowName::cityWindow);
}

// Opens a window without the clicks that lead to it in play. The closure keeps the pointer, not
// the text, so pass a string literal.
Reach directly(const char* window) {
    return [=](Player&) {
        // Whose page it is stays with the person window for the windows that it opens.
        peopleDetailWindowClass::showPerson(dataToolClass::returnBossData());
        closeButtonClass::closeButtonFuncStatic();
        game().money = 90'000;
        onlyOpenNewWindow(window);
    };
}

// The "childless" visit skips atHub, and so the children that it gives.
const Tour household{"family_lineage",
                     {
                         {"FamilyTreeWindow", then(atHub, {"registerButton"})},
                         {"familyWindow", then(atHub, {"memberTableButton", "deadToggle"})},
                         {"dashijiWindow", then(atHub, {"dashijiButton"})},
                         {"skillWindow", then(atHub, {"skillButton"})},
                         {"eduWindow", then(atHub, {"eduButton", "childLine[0]"})},
                         {"eduWindow", directly("eduWindow"), "childless"},
                         {"changeFamilyNameAWindow", then(atHub, {"bedroomButton", "changeNameButton"})},
                         {"editNameWindow", directly("editNameWindow")},
                         {"ChangeFaceWindow", directly("ChangeFaceWindow")},
                         {"XueTangWindow", directly("XueTangWindow")},
                         {"StudyingWindow", then(directly("XueTangWindow"), {"guanli/studyButton"})},
                     }};

// In the building visit the first click on buildButton opens the building window, and the second,
// of the same name, starts the work there.
const Tour mansion{"family_mansion",
                   {
                       {"noneFamilyWindow", atHome(0)},
                       {"noneFamilyWindow//dealWindow", then(atHome(0), {"material1/inputButton", "plusButton"})},
                       {"zhaidiWindow", atHome(10)},
                       {"buildFamilyWindow", then(atHome(10), {"buildButton"})},
                       {"buildFamilyWindow", then(atHome(24), {"buildButton"}), "top"},
                       {"buildFamilyWindow//dealWindow", then(atHome(10), {"buildButton", "material1/inputButton"})},
                       {"buildingFamilyWindow", then(readyToBuild, {"buildButton", "buildButton"})},
                       {"moveHouseWindow", then(atHub, {"moveHouseButton"})},
                       {"comfirmMoveWindow", pickNewHome},
                   }};

// The "empty" visit goes without the treasures that atHub hands out; the "locked" one turns a page
// on from where the plain visit stops.
const Tour treasures{
    "family_treasures",
    {
        {"BaowuWindow", then(atHub, {"heirloomButton", "JiazuBaowuLine[2]"})},
        {"BaowuWindow", directly("BaowuWindow"), "empty"},
        {"ComfirmFenjieWindow", then(atHub, {"heirloomButton", "JiazuBaowuLine[0]", "FenjieButton"})},
        {"BaowuDuihuanWindow", then(atCapital, {"zhenbaoButton", "JiazuBaowuLine[5]"})},
        {"zhenbaoWindow", then(atCapital, {"rareTreasureButton", "zhenbaoCell[1]"})},
        {"HeirloomWindow", then(atCapital, {"rareTreasureButton", "heirloomButton"})},
        {"HeirloomWindow", then(atCapital, {"rareTreasureButton", "heirloomButton", "pageAdd"}), "locked"},
        {"HeirloomUpgradeWindow", then(atCapital, {"rareTreasureButton", "heirloomButton", "upgradeButton"})},
        {"HeirloomSelectWindow", directly("HeirloomSelectWindow")},
    }};

} // namespace

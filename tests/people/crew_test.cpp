/*
 * Checks the size of the caravan's crew, their wages, the plague and the older way of recruiting.
 * The crew limits how many units of goods can be carried, so the tests watch staff and cargo
 * together. Some tests click through the crew and recruit windows, others call the rules directly,
 * and both read the result from the game state.
 */
#include "core/services/window_stack.h"
#include "core/state/session.h"
#include "market/rules/cargo.h"
#include "people/legacy/crew_risks.h"
#include "people/rules/crew.h"
#include "support/firms.h"
#include "support/in_game_test.h"

namespace {

class Crew : public InGameTest {
protected:
    Crew() : InGameTest({.language = "CN"}) {}

    // Twenty-five units are loaded before the crew is filled, more than a full crew may carry, so
    // the filling has something to lose.
    static void openWithFullCrew() {
        dataToolClass::changePlayerGoodsData("daogu", 25, 100);
        teamWindowClass::maxTeamFunc();
        windowManagerClass::onlyOpenNewWindow("crewWindow");
    }
};

// Two deputies with 3 points each give 6 together and lift the crew from the usual 5 to 6. Divided
// one by one, each 3 would lose its remainder and add nothing.
TEST_F(Crew, TheDeputiesManagementIsSummedBeforeItIsDivided) {
    game().subLeaderID1 = hireClerk(7).set(person::guanli, 3).get(person::ID);
    game().subLeaderID2 = hireClerk(8).set(person::guanli, 3).get(person::ID);
    peopleChangeWindowClass::CalTeamFunc();
    EXPECT_EQ(game().staffMax, 6);
    EXPECT_EQ(game().teamTige, 25);
}

TEST_F(Crew, FillingTheCrewKeepsTheCargoAndCuttingItWarnsBeforeGoodsAreLost) {
    openWithFullCrew();
    // The limit is 20 and yet all 25 units stay: filling the crew must not trim the cargo.
    EXPECT_EQ(game().loadMax, 20);
    EXPECT_EQ(game().soldierMax, 1);
    EXPECT_EQ(dataToolClass::returnTeamGoodCount(), 25);

    player.click("staffButton");
    player.slide("Slider", 3);
    player.click("OKButton");
    EXPECT_EQ(closeAlerts().size(), 1u);
    // The first OK only warns; the crew is cut by the second.
    EXPECT_EQ(game().staffNow, 5);
    player.click("OKButton");
    EXPECT_EQ(player.text("carNum"), "3 / 3");
    // Five hands carry 20 units, so each carries 4, and three carry 12. The other 13 are lost.
    EXPECT_EQ(dataToolClass::returnTeamGoodCount(), 12);

    player.click("staffButton");
    player.click("cleanButton");
    player.click("OKButton");
    EXPECT_EQ(player.text("staffNum"), "0 / 5");
    EXPECT_EQ(dataToolClass::returnTeamGoodCount(), 0);
    // Just the crew window is left on the stack, so the amount panel closed properly.
    EXPECT_EQ(backButtonClass::windowList().size(), 1u);
}

// Two levels are picked in turn and the last one sets the wage of 20. The other service's level
// must stay at 0.
TEST_F(Crew, AServiceLevelSetsOnlyItsOwnWage) {
    openWithFullCrew();
    player.click("huwei/button");
    player.click("highToggle");
    player.click("midToggle");
    player.back();
    EXPECT_EQ(player.text("huwei/Cost/Label"), "20");
    EXPECT_EQ(game().langzhongLevel, 0);
}

// Fifty-nine checks pass without effect although the date is long due; the next one brings the
// plague, with its 180 days stored in illDate.
TEST_F(Crew, APlagueThatIsOverdueBreaksOutAtTheSixtiethCheck) {
    game().title = 0;
    game().staffNow = 1;
    game().noillDate = 1461;
    for (int call = 1; call < 60; ++call)
        TeamIllClass::checkIll();
    EXPECT_EQ(game().teamStatu, "normal");
    TeamIllClass::checkIll();
    EXPECT_EQ(closeAlerts(), std::vector<std::string>{"商队爆发了瘟疫，移动速度持续180天减少50%"});
    EXPECT_EQ(game().illDate, 180);
    EXPECT_TRUE(player.isShown("illIcon"));
}

// The call needs a title of at least 1 and costs 5,000 of the 10,000 coins. Three people answer,
// and hiring one leaves two on the list and the money as it was.
TEST_F(Crew, TheOlderCallAsksForATitleAndItsRecruitsAreHiredForNothing) {
    windowManagerClass::onlyOpenNewWindow("recruitLevelWindow");
    player.click("Content/1");
    player.click("chooseButton");
    EXPECT_EQ(closeAlerts(), std::vector<std::string>{"称号不符合要求"});
    game().title = 1;
    player.click("chooseButton");
    closeButtonClass::closeButtonFuncStatic();

    windowManagerClass::onlyOpenNewWindow(windowName::recruitResultWindow);
    player.click("staffLine[0]");
    player.click("chooseButton");
    EXPECT_EQ(game().staffData.size(), 1u);
    EXPECT_EQ(session().people.staffList.size(), 2u);
    EXPECT_EQ(game().money, 5'000);
}

} // namespace

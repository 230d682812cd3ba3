/*
 * Drives the window for choosing a person, mostly through clicks, and checks what a choice does to
 * posts, marriage, staff and the headship. The fixture's helpers open the list, select rows and
 * confirm, while the tests read the result from the game state or from the labels on screen.
 * Several tests change the world between opening a window and confirming it, since the person may
 * have died or left by then. Messages have to be read away between steps, as they would otherwise
 * stand in front of the next click.
 */
#include "core/rules/ledger.h"
#include "core/rules/people_data.h"
#include "core/services/texts.h"
#include "core/services/window_stack.h"
#include "core/state/records/treasure.h"
#include "core/state/session.h"
#include "family/rules/leaving.h"
#include "people/rules/departures.h"
#include "people/rules/health.h"
#include "people/rules/items.h"
#include "people/rules/picker_list.h"
#include "people/rules/posts.h"
#include "people/rules/team_posts.h"
#include "people/rules/treasures.h"
#include "people/windows/person_window.h"
#include "people/windows/picker.h"
#include "support/city_visit.h"
#include "support/family.h"
#include "support/firms.h"
#include "support/in_game_test.h"
#include "support/reload.h"

#include <fmt/format.h>

namespace {

using enum choosePeopleTypeEnum;
using namespace choosePeopleWindowClass;

// Row numbers count from 0 and follow the order in which the list is shown at that moment, so
// sorting the list or hiring from it changes whom a number means.
class Picker : public InGameTest {
protected:
    using InGameTest::InGameTest;

    void select(int row) { player.click(fmt::format("choosePeopleWindow//Scroll View/Viewport/Content/*[{}]", row)); }

    // Expects the team window to be open already. It stops after the choose button, leaving to the
    // caller whatever follows, be it a dialogue or a request for confirmation.
    void pickFor(std::string_view post, int row) {
        player.click(fmt::format("{}/ButtonCover", post));
        select(row);
        player.click("chooseButton");
    }

    /// Opens the picker in a mode, and returns whom each row selects.
    RecordList clickThroughRows(choosePeopleTypeEnum mode) {
        // Only the mode is given, so the other filters keep their defaults and the result shows
        // the rule of the mode itself.
        open({.choosePeopleType = mode});
        player.frames(2);
        RecordList people;
        for (const engine::Object row : player.find("choosePeopleWindow//Scroll View/Viewport/Content").children()) {
            player.click(row);
            // Reads the person that the click selected rather than the row's text, so the order
            // and the identity of the rows are both compared.
            people.push_back(chosenPerson());
        }
        player.back();
        return people;
    }

    // The detail window must be open, as the path is looked up inside it.
    bool showsAction(std::string_view path) { return player.find("peopleDetailWindow")[path].active(); }

    // Initialised after the base class, when the game already has a head. It keeps meaning this
    // person even after an heir has taken over.
    const Record head = dataToolClass::returnBossData();
};

// The family is made up so that each rule has somebody to leave out: a child of 5, a retired
// elder, a dead member, an employed clerk and the head. Modes without an entry in the map share
// one default list of spouse, adult and clerk.
TEST_F(Picker, EveryModeListsThePeopleOfItsRule) {
    const Record spouse = giveSpouse();
    const Record adult = giveChild(spouse, 20), child = giveChild(spouse, 5);
    const Record elder = giveChild(spouse, 55), late = giveChild(spouse, 30);
    const Record clerk = hireOfficer(Moushi, 10);
    retireMember(elder);
    dataToolClass::PeopleDead(late.get(person::ID));
    readMessages();
    // Candidates live in the session and not in the game's family or staff data. The two modes
    // that offer candidates must show these lists and nobody else.
    session().people.staffList = {generaPeopleClass::generaNewPeople(generaPeopleType::Staff)};
    session().family.MarryList = {generaPeopleClass::generaNewPeople(generaPeopleType::Couple)};

    // ChooseMarry leaves the adult alone: the spouse is married already, the child is too young
    // and the clerk is not family. Zupu keeps the child but drops the clerk.
    const std::map<choosePeopleTypeEnum, RecordList> special{{Leader, {spouse, adult}},
                                                             {none, {head, spouse, adult, clerk}},
                                                             {ZhaomuGugong, session().people.staffList},
                                                             {ChooseMarry, {adult}},
                                                             {MarryResult, session().family.MarryList},
                                                             {ShouyuBaowu, {head, spouse, adult, child, clerk}},
                                                             {Zupu, {head, spouse, adult, child}}};
    // Goes through the whole enum, so a newly added mode is tested against the default list until
    // it gets an entry of its own.
    for (const auto mode : enumValues<choosePeopleTypeEnum>) {
        EXPECT_EQ(clickThroughRows(mode),
                  (special.contains(mode) ? special.at(mode) : RecordList{spouse, adult, clerk}))
            << enumName(mode);
    }
    // Nobody holds a post here, so freeOnly removes no one, and the children flag adds the child
    // to the usual family members.
    EXPECT_EQ(listedPeople(Huwei, {.freeOnly = true, .children = true}), (RecordList{spouse, adult, child}));
    EXPECT_EQ(listedPeople(Huwei, {.family = false}), RecordList{clerk});
    // The last two filters turn the usual rule round and list just the people whom the modes above
    // leave out.
    EXPECT_EQ(listedPeople(Zupu, {.RetileOnly = true}), RecordList{elder});
    EXPECT_EQ(listedPeople(Zupu, {.DeadOnly = true}), RecordList{late});
}

TEST_F(Picker, AColumnsHeadCyclesTheOrder) {
    // Hired in an order that is sorted neither way, so the three states of the column can be told
    // apart by their first row.
    const Record middling = hireClerk(20), best = hireClerk(30), worst = hireClerk(10);
    player.click("teamButton");
    player.click("Huwei/ButtonCover");
    // The first click sorts from the highest (30), the second from the lowest (10), and the third
    // returns to the order of hiring, which begins with 20.
    for (const Record& first : {best, worst, middling}) {
        player.click("SpecialTitle/1");
        select(0);
        EXPECT_EQ(chosenPerson(), first);
    }
}

TEST_F(Picker, TwoRecruitsAreHiredAppointedAndSwapped) {
    toolClass::addMoney(20'000, moneyType::sellGood);
    enterService(player, "KezhanButton");
    player.click("ZhaomuButton");
    player.click("ZhaomuButton");
    player.waitFor("choosePeopleWindow");
    for (int hired = 0; hired < 2; ++hired) {
        // Row 0 is right both times, because a hired candidate leaves the list and the next one
        // moves up.
        select(0);
        player.click("chooseButton");
    }
    player.click("closeButton");
    // An assertion that ends the test, since the next line indexes both entries.
    ASSERT_EQ(game().staffData.size(), 2u);
    const Record strong = game().staffData[0], weak = game().staffData[1];
    // Values this far apart let the effects show who holds which post: the cook's effect reads 7%
    // at 10 and 21% at 30, which is 0.7% a point.
    for (const Key<int> ability : {person::Tige, person::Wuyi, person::Chuyi}) {
        strong.set(ability, 30);
        weak.set(ability, 10);
    }

    player.click("teamButton");
    pickFor("Huwei", 0);
    readDialogue();
    pickFor("Chushi", 1);
    readDialogue();
    // Measured while the strong one stands guard, for comparison once the two have changed places.
    const float guarded = TeamPositionClass::ReturnHuweiLi();
    EXPECT_EQ(player.text("ChushiEffect/value/Text"), "7%");

    // The strong one already has a post, so this choice is an exchange and asks for confirmation
    // first.
    pickFor("Chushi", 0);
    player.click("comfirmWindow/cancelButton");
    EXPECT_EQ(backButtonClass::topWindow().name(), "choosePeopleWindow");
    // Cancelling returns to the picker with the selection intact, so the choice can be confirmed
    // without selecting the row again.
    player.click("chooseButton");
    player.click("comfirmWindow/OKButton");
    readDialogue();
    // The exchange is checked after loading, which shows that both posts are part of the saved
    // game and not just of the open window.
    saveAndReload(player);
    player.click("teamButton");
    EXPECT_EQ(player.text("ChushiEffect/value/Text"), "21%");
    EXPECT_LT(TeamPositionClass::ReturnHuweiLi(), guarded);
    EXPECT_EQ(game().HuweiID, weak.get(person::ID));
}

TEST_F(Picker, SomeoneWhoLeftMeanwhileDisplacesNobody) {
    const Record guard = hireClerk(10), leaver = hireClerk(10);
    player.click("teamButton");
    pickFor("Huwei", 0);
    readDialogue();
    pickFor("Huwei", 1);
    // The leaver goes while the confirmation is still open. Confirming must then change nothing:
    // the guard keeps the post, and the selection is empty.
    dataToolClass::removePeopleData(leaver.get(person::ID));
    player.click("comfirmWindow/OKButton");
    EXPECT_EQ(guard.get(person::state), "Huwei");
    EXPECT_TRUE(chosenPerson().empty());
}

TEST_F(Picker, TheForcedChoiceOfAnHeirCannotBeEscaped) {
    const Record heir = giveSpouse();
    // Losing the full health kills the head, and that is what brings up the forced choice.
    HealthyClass::HealthyChangeByData(head, -fullHealth);
    readMessages();
    // Reloading with the choice still pending must bring the picker back, or saving and loading
    // would be a way round it.
    saveAndReload(player);
    player.frames(2);
    readMessages();
    select(0);
    player.click("detailButton");
    // The detail page opened from here offers neither its actions nor a close button.
    EXPECT_FALSE(showsAction("mainBg/Bottom") || showsAction("titleBar/closeButton"));
    // The first Back leaves the detail page. The second meets the picker itself, which has to stay
    // open, as the choose button is clicked next.
    player.back();
    player.back();
    player.click("chooseButton");
    player.click("comfirmWindow/OKButton");
    EXPECT_EQ(closeAlerts().size(), 2);
    EXPECT_EQ(game().bossID, heir.get(person::ID));
    // Back is allowed again once an heir is in place; a flag left at false would keep blocking it
    // for the rest of the session.
    EXPECT_TRUE(session().people.CanBack);
    EXPECT_FALSE(isAnyWindowOpen());
}

// Names are shown in a different order in English than they are stored, and posts are translated,
// so these tests need the language set before the game starts.
class PickerInEnglish : public Picker {
protected:
    // Picker inherits the constructors of InGameTest, which is why the options can be passed
    // straight through.
    PickerInEnglish() : Picker({.language = "EN"}) {}

    std::string headerName() { return player.text("headerLeft/nameBg/left"); }
};

TEST_F(PickerInEnglish, AnHeirChosenAfterTheHeadsDeathLeavesTheirPostVacantAsTheExchangeSays) {
    const Record heir = giveSpouse();
    // Gives the post directly through the rules, without the picker, so that the heir has
    // something to leave behind.
    changePeopleClass::putPeopleToNewState(heir.get(person::ID), "Huwei");
    HealthyClass::HealthyChangeByData(head, -fullHealth);
    readMessages();
    select(0);
    player.click("chooseButton");
    // The first pair of labels is the heir's change, from guard to head. The second is the late
    // head's, who goes from head to no post, because the dead cannot take over the guard's place.
    // It therefore ends vacant, with the ID 0.
    EXPECT_EQ(player.text("comfirmWindow//old1Label"), trans("Huwei"));
    EXPECT_EQ(player.text("comfirmWindow//new1Label"), trans("家主"));
    EXPECT_EQ(player.text("comfirmWindow//old2Label"), trans("家主"));
    EXPECT_EQ(player.text("comfirmWindow//new2Label"), "None");
    player.click("comfirmWindow/OKButton");
    closeAlerts();
    EXPECT_EQ(game().bossID, heir.get(person::ID));
    EXPECT_EQ(game().HuweiID, 0);
}

TEST_F(PickerInEnglish, AnHeirIsNamedAsTheFounderWasAlsoInAnOlderGame) {
    EXPECT_EQ(headerName(), GetPeopleData::Name(head));
    const Record heir = giveSpouse();
    HealthyClass::HealthyChangeByData(head, -fullHealth);
    readMessages();
    select(0);
    player.click("chooseButton");
    player.click("comfirmWindow/OKButton");
    closeAlerts();
    ASSERT_EQ(game().bossID, heir.get(person::ID));
    // The stored name is the full name, while the header shows the display form. Both are
    // compared, since in English the two differ.
    EXPECT_EQ(game().bossName, fullName(heir));
    EXPECT_EQ(headerName(), GetPeopleData::Name(heir));

    // Older games named the heir as the page shows them, given name first.
    game().bossName = GetPeopleData::Name(heir);
    // Starting the scene again is expected to turn the stored display form back into the full
    // name, with the header reading the same as before.
    play::restartGameScene(player);
    EXPECT_EQ(game().bossName, fullName(heir));
    EXPECT_EQ(headerName(), GetPeopleData::Name(heir));
}

TEST_F(Picker, LeadsFromTheMatchmakerToTheBetrothalGift) {
    settleDown();
    player.click("familyButton");
    readMessages();
    player.click("meirenButton");
    readMessages();
    // This first choice is the person to be married. The choice after the matchmaker's level is
    // the partner, taken from the session's MarryList.
    select(0);
    player.click("chooseButton");
    readMessages();
    player.click("meirenLevelWindow//Content/1");
    player.click("chooseButton");
    player.waitFor("choosePeopleWindow");
    readMessages();
    // The description stays empty until a row is selected, so an empty text here shows that no
    // candidate is chosen in advance.
    EXPECT_EQ(player.text("Describe"), "");
    select(2);
    EXPECT_NE(player.text("Describe"), "");
    player.click("chooseButton");
    EXPECT_TRUE(isBetrothalUnderWay());
    // Row 2 on screen has to be entry 2 of the list, so the betrothal is with the candidate who
    // was clicked.
    EXPECT_EQ(game().marryPeople.get(person::ID), session().family.MarryList.at(2).get(person::ID));
}

TEST_F(Picker, APageActsOnNeitherCandidatesNorTheDead) {
    // A candidate's page has its actions hidden. A dead member's page keeps its buttons, but each
    // one tested answers with an alert instead of acting.
    peopleDetailWindowClass::showPerson(generaPeopleClass::generaNewPeople(generaPeopleType::Staff));
    EXPECT_FALSE(showsAction("mainBg/Bottom") || showsAction("mainBg/Prop/BlueButton"));
    player.back();
    peopleDetailWindowClass::showPerson(giveSpouse().set(person::dead, true));
    for (const char* button : {"Bottom/removeButton", "Bottom/DaojuButton", "BlueButton", "changeFaceButton"}) {
        player.click(button);
        EXPECT_EQ(closeAlerts(), std::vector{trans("人物已去世")}) << button;
    }
}

TEST_F(Picker, AnActionLeftOpenIsRefusedOnceItsPersonHasDiedOrLeft) {
    // Opens the person's page, clicks as far as the last step, lets the person depart and only
    // then takes that step. The alerts are collected before the window is closed, so that the next
    // case starts without it.
    const auto refusal = [this](const Record& someone, std::initializer_list<const char*> opening, auto depart,
                                const char* lastStep) {
        peopleDetailWindowClass::showPerson(someone);
        for (const char* button : opening)
            player.click(button);
        depart(someone.get(person::ID));
        readMessages();
        std::vector<std::string> alerts = alertsOf(lastStep);
        closeButtonClass::closeButtonFuncStatic();
        return alerts;
    };
    // One prop and one unowned treasure give the lists a line to click. They also show afterwards
    // whether a refused action used anything up.
    DaojuWindowClass::ChangeDaojuData("Jinchuangyao", 1);
    BaowuWindowClass::AddNewBaowu(BaowuWindowClass::BaowuLevel1.front());
    const std::vector died{trans("人物已去世")}, left{trans("人物已离开")};
    using dataToolClass::PeopleDead, dataToolClass::removePeopleData;

    EXPECT_EQ(refusal(giveSpouse(), {"Bottom/removeButton"}, PeopleDead, "comfirmRemovePeopleWindow/OKButton"), died);
    // Nothing may have happened besides the alert: no one is on the list of removed family, the
    // prop is still there once, and the treasure has the holder ID 0.
    EXPECT_TRUE(game().removeFamilyData.empty());
    EXPECT_EQ(refusal(hireClerk(10), {"Bottom/DaojuButton", "DaojuLine"}, PeopleDead, "ComfirmButton"), died);
    EXPECT_EQ(game().DaojuDic.get("Jinchuangyao"), 1);
    EXPECT_EQ(refusal(hireClerk(10), {"Prop/BlueButton", "JiazuBaowuLine"}, removePeopleData, "BlueButton"), left);
    EXPECT_EQ(game().BaowuData.back().get(treasure::PeopleID), 0);
}

TEST_F(Picker, StaffCanBeDismissedFromTheirThirtiethDay) {
    peopleDetailWindowClass::showPerson(hireClerk(10));
    // 29 days after hiring, the dismissal is refused with a single alert. One day more and the
    // same button leads to the confirmation.
    game().date += 29;
    player.click("Bottom/removeButton");
    EXPECT_EQ(closeAlerts().size(), 1);
    ++game().date;
    player.click("Bottom/removeButton");
    player.click("comfirmRemovePeopleWindow/OKButton");
    EXPECT_TRUE(game().staffData.empty());
}

} // namespace

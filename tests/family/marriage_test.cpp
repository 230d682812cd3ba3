/*
 * Follows a family through betrothal, wedding, birth, death, expulsion and succession, mostly by
 * clicking through the real windows. The Marriage fixture gives the family a home and money, and
 * its helpers wrap the window paths and the passing of time. Time moves in two ways: passDays
 * jumps ahead and reads the messages, while runUntilNews lets the clock run and leaves the message
 * open for the test. Several tests save and load in between, because labels, pending choices and
 * countdowns have to survive it. Labels are read from the family tree and so must be opened with
 * openTree first.
 */
#include "clock/rules/countdowns.h"
#include "clock/rules/day_tick.h"
#include "core/rules/calendar.h"
#include "core/rules/ledger.h"
#include "core/rules/people_data.h"
#include "core/services/texts.h"
#include "core/services/window_stack.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "engine/platform/random.h"
#include "family/rules/bedroom.h"
#include "family/rules/matchmaking.h"
#include "family/rules/wedding.h"
#include "people/rules/departures.h"
#include "people/rules/treasures.h"
#include "support/family.h"
#include "support/in_game_test.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <limits>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

class Marriage : public InGameTest {
protected:
    Marriage() : InGameTest({.language = "EN"}) {
        settleDown();
        toolClass::addMoney(20'000, moneyType::sellGood);
        readMessages();
        // This flag lies outside the game's data, so a value left by an earlier test in the same
        // process would otherwise carry over.
        bedroomWindowClass::IsFromZhaidi = false;
    }

    static Record head() { return dataToolClass::returnBossData(); }

    /// Marries the head in a mansion with room for three generations, and gives the mother of their children.
    static Record marryTheHead() {
        settleDown(10);
        const Record spouse = giveSpouse();
        return isMale(head()) ? spouse : head();
    }

    // Finds the row by name, so the person's name has to be unique among those offered.
    void pick(const Record& someone) {
        player.click(player.row("choosePeopleWindow//Scroll View/Viewport/Content", GetPeopleData::Name(someone)));
        player.click("chooseButton");
    }

    void visitMatchmakers(const Record& suitor) {
        player.click("familyButton");
        player.click("meirenButton");
        pick(suitor);
    }

    /// The suitor is made too charming to be refused.
    void sendGiftFor(const Record& suitor) {
        // The quoted chance is Meili * 100 / (10 * level), capped at 100. With 100 and a
        // matchmaker of level 1 that is 1000, hence 100 percent.
        suitor.set(person::Meili, 100);
        visitMatchmakers(suitor);
        player.click("meirenLevelWindow//Content/1");
        player.click("chooseButton");
        player.waitFor("choosePeopleWindow");
        // The candidates in MarryList exist only once the matchmaker is hired, so the picker is
        // waited for before the first is read.
        pick(session().family.MarryList.at(0));
        readMessages();
    }

    /// Lets the clock run until it has something to say, which is left unread.
    void runUntilNews() {
        player.click("HighSpeed");
        player.waitUntil(isMessageShowing, "news", 40);
    }

    /// Lets the head's last illness run its course, at the turn of the month.
    void outliveHead() {
        // With health at 1 and the lowest rolls the illness ends in death. The 29 days are skipped
        // with their messages read, and the clock then runs up to the news of the death. The bias
        // is lifted afterwards so that later rolls are not all the lowest.
        head().set(person::healthy, 1);
        engine::biasRandom(engine::RandomBias::lowest);
        passDays(29);
        runUntilNews();
        engine::biasRandom(engine::RandomBias::none);
    }

    // Goes on from the last save. Tests that need a person's data afterwards look the person up
    // again by ID; a Record kept from before is used just for its name.
    void continueAfterRestart() {
        player.restart();
        player.waitForScene("Cover");
        player.click("ResumeButton");
        player.waitForScene("GameScene");
        player.frames(2);
    }

    void openTree() {
        player.click("familyButton");
        player.click("registerButton");
    }

    // The opening bracket belongs to the match: without it "Heir1" would also fit a longer name
    // such as "Heir10". A person who is missing fails the test with the name instead of returning
    // an empty object.
    engine::Object nodeInTree(const Record& member) {
        for (const engine::Object node : player.findAll("FamilyTreePeopleLine"))
            if (player.text(node["Text"]).starts_with(GetPeopleData::Name(member) + "("))
                return node;
        throw play::Failure("{} is not in the tree", GetPeopleData::Name(member));
    }

    std::string labelInTree(const Record& member) { return player.text(nodeInTree(member)["Relation"]); }

    // Advances the days at once instead of waiting for the clock, and returns what was announced
    // on the way. The frames in between give the messages time to appear.
    std::vector<std::string> passDays(int days) {
        timeAddOne::timeAddOneFunc(days);
        player.frames(3);
        return readMessages();
    }

    void enterBedroom() {
        player.click("familyButton");
        player.click("bedroomButton");
    }

    /// Makes `successor` the head through the bedroom, and goes back to the map.
    void handOverInBedroom(const Record& successor) {
        enterBedroom();
        player.click("handOverButton");
        player.click(player.row("chooseNewBossWindow//Content", GetPeopleData::Name(successor)));
        player.click("chooseButton");
        closeAlerts();
        player.click("closeButton");
    }

    // The mother is the head if the spouse is a man. The family then counts three: head, spouse
    // and a child of 20.
    Record raiseHeir() {
        const Record spouse = giveSpouse();
        const Record child = giveChild(isMale(spouse) ? head() : spouse, 20);
        readMessages();
        return child;
    }
};

TEST_F(Marriage, LeadsFromTheMatchmakerToAChildInTheTree) {
    // Taken before the gift is sent, as the wedding is due 30 days from then.
    const int weddingDay = game().date + 30;
    sendGiftFor(head());
    player.click("familyButton");
    EXPECT_EQ(alertsOf("meirenButton").size(), 1) << "One betrothal at a time";
    player.click("closeButton");
    runUntilNews();
    EXPECT_EQ(game().date, weddingDay);
    EXPECT_THAT(readMessages(), Contains(HasSubstr("are married")));
    player.click("PauseButton");
    ASSERT_EQ(spouseOfHead().get(person::coupleID), game().bossID);

    enterBedroom();
    int due = 0;
    for (int tries = 0; tries < 4 && game().huaiyunIDList.empty(); ++tries) {
        // Noted anew before each attempt, so that it belongs to the one that succeeds. The refusal
        // expected after the loop proves that one did, since four attempts could also all fail.
        due = game().date + 307;
        player.click("sexButton");
        player.waitFor("alertWindow");
        readMessages();
    }
    EXPECT_THAT(alertsOf("sexButton"), ElementsAre(HasSubstr("already")));
    player.click("closeButton");

    // Stops two days short, so that the birth comes while the clock runs and its exact day can be
    // checked. The family must still count two at that point.
    passDays(due - game().date - 2);
    EXPECT_EQ(game().familyData.size(), 2);
    runUntilNews();
    EXPECT_EQ(game().date, due);
    readMessages();
    ASSERT_EQ(game().familyData.size(), 3);
    const Record baby = game().familyData.back();
    openTree();
    EXPECT_EQ(labelInTree(baby), isMale(baby) ? "Son" : "Daughter");
}

TEST_F(Marriage, ARefusalReturnsTheGiftAndSaysHowMuchWithTheWordApart) {
    sendGiftFor(head());
    // Set after the gift is on its way, overriding the chance fixed when it was sent. A rate below
    // zero leaves no roll that could mean consent.
    game().songPinRate = -1;
    runUntilNews();
    EXPECT_THAT(readMessages(), Contains(MatchesRegex("Gift Returned [0-9.]+K? Coins")));
    EXPECT_TRUE(spouseOfHead().empty());
}

TEST_F(Marriage, NeedsRoomInWhichThoseAboutToBeBornCount) {
    settleDown(1);
    const Record suitor = raiseHeir();
    // Head, spouse and child make three, and the expected baby makes four, which is the room that
    // a newly founded mansion has in the mansion tests. No place is left for a bride.
    game().huaiyunIDList = {spouseOfHead().get(person::ID)};
    visitMatchmakers(suitor);
    EXPECT_THAT(closeAlerts(), ElementsAre(trans("宅邸居住空间不足，请扩建")));
    EXPECT_FALSE(player.isShown("meirenLevelWindow"));
}

TEST_F(Marriage, IsCalledOffWhenTheSuitorHasDied) {
    const Record suitor = raiseHeir();
    sendGiftFor(suitor);
    suitor.set(person::dead, true);
    // Read when the gift has already been paid, so a full refund shows as exactly songPinMoney
    // more.
    const float before = game().money;
    // Calls the answer directly for its due day, which leaves no days in between that could change
    // the money.
    meirenWindowClass::SongPinResult(game().songPinDate);
    EXPECT_EQ(game().money, before + static_cast<float>(game().songPinMoney));
    EXPECT_EQ(suitor.get(person::coupleID), 0);
}

TEST_F(Marriage, AnAnswerThatComesWithNoGiftOnItsWayReturnsNothing) {
    // A countdown left with no betrothal, the last gift still on record, paid that gift back, once per countdown.
    game().songPinDate = dateTextClass::noDate;
    game().songPinMoney = 5600;
    game().marryPeople = head().deepCopy();
    const int due = game().date + 2;
    CountDaysClass::AddNewCount(CountDayType::Marry, due);
    CountDaysClass::AddNewCount(CountDayType::Marry, due);
    play::restartGameScene(player);
    const float before = game().money;
    std::vector<std::string> news;
    player.click("HighSpeed");
    while (game().date <= due + 1) {
        // Waits for the end date or a message, whichever comes first. The message is read before
        // the next round, or the wait would return at once on the same one.
        player.waitUntil([&] { return game().date > due + 1 || isMessageShowing(); }, "the days to pass", 40);
        std::ranges::copy(readMessages(), std::back_inserter(news));
    }
    EXPECT_THAT(news, testing::Each(testing::Not(HasSubstr(trans("收回聘金")))));
    // The days also bring ordinary income and costs, so the money is compared with a bound and not
    // with an exact sum.
    EXPECT_LT(game().money, before + 5600);
    EXPECT_TRUE(game().CountDaysData.empty());
}

TEST_F(Marriage, OnlyAWifeGivesBirthAndOnceForEachPregnancy) {
    // A man and a daughter who never married each gave birth, and a wife listed twice had two babies.
    settleDown(10);
    const Record wife = giveSpouse();
    const Record son = giveChild(wife, 22, "male");
    const Record daughter = giveChild(wife, 20, "female");
    const Record widow = giveSpouse(son);
    son.set(person::dead, true);
    // The widow has no partner on record any more and is still expected to give birth, so a
    // missing coupleID cannot be what rules the daughter out.
    widow.set(person::coupleID, 0);
    readMessages();
    const int due = game().date + 3;
    // The wife appears twice on purpose: two entries with one due date must lead to one baby.
    for (const Record& expecting : {head(), daughter, wife, wife, widow}) {
        expecting.set(person::huaiyun, due);
        game().huaiyunIDList.push_back(expecting.get(person::ID));
    }
    play::restartGameScene(player);
    const std::size_t before = game().familyData.size();
    player.click("HighSpeed");
    // Runs ten days past the due date, so that a second birth from the same pregnancy would have
    // time to show.
    while (game().date <= due + 10) {
        player.waitUntil([&] { return game().date > due + 10 || isMessageShowing(); }, "the days to pass", 40);
        readMessages();
    }
    std::vector<int> mothers;
    for (std::size_t i = before; i < game().familyData.size(); ++i)
        mothers.push_back(game().familyData[i].get(person::motherID));
    // Newborns are appended to familyData, so their mothers come out in the order of the list of
    // the expecting. The head and the daughter are absent.
    EXPECT_THAT(mothers, ElementsAre(wife.get(person::ID), widow.get(person::ID)));
    EXPECT_TRUE(game().huaiyunIDList.empty());
    EXPECT_EQ(head().get(person::huaiyun), 0);
    EXPECT_EQ(daughter.get(person::huaiyun), 0);
}

TEST_F(Marriage, TheCountOfHeadsStopsAtTheEndOfItsRange) {
    // It turned over, and the heir became head no. -2147483648.
    constexpr int most = std::numeric_limits<int>::max();
    game().bossDaiShu = most;
    const Record heir = raiseHeir();
    enterBedroom();
    player.click("handOverButton");
    player.click(player.row("chooseNewBossWindow//Content", GetPeopleData::Name(heir)));
    player.click("chooseButton");
    const std::vector<std::string> told = closeAlerts();
    // A normal succession raises the count by one. At 2147483647 it stays as it is, and the
    // announcement repeats that number without a minus sign.
    EXPECT_THAT(told, Contains(HasSubstr(std::to_string(most))));
    EXPECT_THAT(told, testing::Each(testing::Not(HasSubstr("-"))));
    EXPECT_EQ(game().bossDaiShu, most);
}

TEST_F(Marriage, AMatchmakerAboveTheHomeCitysRankCostsNothing) {
    // Makes sure that the refusal below is about the city's rank and not about the purse.
    toolClass::addMoney(200'000, moneyType::sellGood);
    readMessages();
    const float before = game().money;
    visitMatchmakers(head());
    EXPECT_TRUE(sees(player, "33%"));
    player.click("meirenLevelWindow//Content/5");
    player.click("chooseButton");
    EXPECT_THAT(closeAlerts(), Contains(HasSubstr("larger cities")));
    EXPECT_EQ(game().money, before);
}

// What the matchmaker's row promises is what hiring her charges, and those she finds are of her level and for the
// suitor the player chose.
TEST_F(Marriage, AMatchmakerChargesHerQuoteAndSeeksForTheSuitorHerArgumentsName) {
    using namespace meirenLevelWindowClass;
    const Record suitor = head().set(person::Meili, 20);
    for (const int level : {1, highestMatchmaker()}) {
        SCOPED_TRACE(level);
        const MatchmakerArgs args{.level = level, .suitor = suitor};
        const Checked<MatchmakerQuote> quote = checkMatchmaker(args);
        ASSERT_TRUE(quote) << quote.refusal().text;
        EXPECT_EQ(quote->fee, matchmakerFee(level));
        // Worked for a Meili of 20: level 1 gives 200, capped at 100, while level 3 would give
        // 2000 / 30 = 66, as the division drops the fraction.
        EXPECT_EQ(quote->chance, std::min(100, 20 * 100 / (10 * level)));
        const float before = game().money;
        ASSERT_TRUE(hireMatchmaker(args));
        EXPECT_EQ(game().money, before - static_cast<float>(quote->fee));
        // Five again in the second round: a new search replaces the earlier candidates and does
        // not add to them.
        ASSERT_EQ(session().family.MarryList.size(), 5u);
        for (const Record& match : session().family.MarryList) {
            EXPECT_NE(match.get(person::gender), suitor.get(person::gender));
            // A candidate already carries the suitor's iDNA, as people who marry in do in the
            // table of the kinship tests.
            EXPECT_EQ(match.get(person::iDNA), suitor.get(person::iDNA));
        }
    }
}

TEST_F(Marriage, AMatchmakerRefusedChargesAndFindsNothing) {
    using namespace meirenLevelWindowClass;
    // One coin below the lowest fee, so a level can be chosen but not paid for.
    game().money = static_cast<float>(matchmakerFee(1)) - 1;
    for (const auto& [level, refusal] :
         {std::pair{noLevel, "没有选择"}, std::pair{1, "银两不足"}, std::pair{matchmakerLevels, "银两不足"}}) {
        const Checked<MatchmakerQuote> hired = hireMatchmaker({.level = level, .suitor = head()});
        ASSERT_FALSE(hired);
        // The refusal holds the untranslated text even though the game runs in English, so it is
        // compared without trans.
        EXPECT_EQ(hired.refusal().text, refusal);
    }
    // A purse this large cannot be the reason, which leaves the rank as the one thing to refuse.
    game().money = 1e9f;
    const Checked<MatchmakerQuote> tooGrand = hireMatchmaker({.level = highestMatchmaker() + 1, .suitor = head()});
    ASSERT_FALSE(tooGrand);
    EXPECT_EQ(tooGrand.refusal().text, "宅邸等级不符合要求");
    EXPECT_EQ(game().money, 1e9f);
    EXPECT_TRUE(session().family.MarryList.empty());
}

TEST_F(Marriage, GettingUpEarlyEndsTheSleepOnceAndClaimsNoFullRest) {
    enterBedroom();
    // At a fatigue of 90 getting up at once cuts the sleep short, and no message may claim a full
    // rest. At 5 one message is expected. In both rounds the bedroom stays on top, so ending the
    // sleep does not close it as well.
    for (const auto& [fatigue, alerts] : {std::pair{90.0f, 0U}, {5.0f, 1U}}) {
        game().PilaoValueFloat = fatigue;
        player.click("SleepButton");
        player.click("EndButton");
        EXPECT_EQ(closeAlerts().size(), alerts);
        EXPECT_EQ(backButtonClass::topWindow().name(), "bedroomWindow");
    }
}

TEST_F(Marriage, TheBedroomsHandOverRelabelsTheFamily) {
    const Record founder = head();
    const Record heir = raiseHeir();
    enterBedroom();
    player.click("handOverButton");
    player.click("successorLine[1]");
    player.click("chooseButton");
    EXPECT_EQ(closeAlerts().size(), 2);
    EXPECT_EQ(head(), heir);
    EXPECT_EQ(game().bossDaiShu, 2);
    // The founder may be a man or a woman, so either word is right.
    EXPECT_THAT(founder.get(person::relation), testing::AnyOf("Father", "Mother"));
}

TEST_F(Marriage, NamesGrandchildrenThroughTheSonAsThroughTheDaughterAndNephewsAfterTheyMarry) {
    const Record mother = marryTheHead();
    const Record son = giveChild(mother, 40, "male");
    const Record daughter = giveChild(mother, 38, "female");
    // The grandson comes through the son's wife, the granddaughter further down through the
    // daughter herself, so both ways of descent are covered.
    const Record grandson = giveChild(giveSpouse(son), 18, "male");
    const Record grandsonsWife = giveSpouse(grandson);
    giveSpouse(daughter);
    const Record granddaughter = giveChild(daughter, 17, "female");
    giveSpouse(granddaughter);
    readMessages();

    openTree();
    EXPECT_EQ(labelInTree(grandson), "Grandson");
    EXPECT_EQ(labelInTree(grandsonsWife), "Granddaughter-in-law");
    EXPECT_EQ(labelInTree(granddaughter), "Granddaughter");
    player.back();
    player.click("memberTableButton");
    EXPECT_EQ(player.text(player.row("familyWindow//Content", GetPeopleData::Name(grandson))["relation"]), "Grandson");
    player.click("closeButton");

    // Seen from the son, the same people change places: his own child becomes "Son", and his
    // sister's child becomes a niece, although she has married in the meantime.
    handOverInBedroom(son);
    openTree();
    EXPECT_EQ(labelInTree(granddaughter), "Nephew/Niece");
    EXPECT_EQ(labelInTree(grandson), "Son");
}

TEST_F(Marriage, KeepsAWidowAnInLawAndGivesAHeadWhoMarriedInNoSiblings) {
    const Record mother = marryTheHead();
    const Record son = giveChild(mother, 40, "male");
    const Record youngerSon = giveChild(mother, 36, "male");
    const Record sonsWife = giveSpouse(son);
    const Record youngerSonsWife = giveSpouse(youngerSon);
    const Record grandson = giveChild(sonsWife, 18, "male");
    const Record grandsonsWidow = giveSpouse(grandson);
    // Widows her before the save, so that the labels worked out on loading can no longer lean on a
    // living husband.
    dataToolClass::PeopleDead(grandson.get(person::ID));
    readMessages();
    // The labels are written afresh as the game goes on from a save.
    player.click("settingButton");
    player.click("QuickSave");
    continueAfterRestart();

    openTree();
    EXPECT_EQ(labelInTree(grandsonsWidow), "Granddaughter-in-law");
    player.click("closeButton");
    // The new head married into the family. Her husband and her son's widow keep a close label,
    // while her husband's brother and his wife count as cousins and not as siblings.
    handOverInBedroom(sonsWife);
    openTree();
    EXPECT_EQ(labelInTree(son), "Husband");
    EXPECT_EQ(labelInTree(grandsonsWidow), "Daughter-in-law");
    EXPECT_EQ(labelInTree(youngerSon), "Cousin");
    EXPECT_EQ(labelInTree(youngerSonsWife), "Cousin");
}

TEST_F(Marriage, LabelsCouplesAndTreasuresLastFiveGenerationsOfSaves) {
    settleDown(10);
    // What the couples before a head are to her, the nearest first.
    constexpr std::pair<const char*, const char*> forebears[]{
        {"Father", "Mother"}, {"Grandfather", "Grandmother"}, {"Ancestors", "Ancestors"}};
    IntList heads{game().bossID};
    for (int generation = 1; generation <= 5; ++generation) {
        SCOPED_TRACE(generation);
        sendGiftFor(head());
        passDays(30);
        const Record heir = giveChild(isMale(head()) ? spouseOfHead() : head(), 20, "female");
        // The fixed name makes the heir easy to tell apart in the pickers and in the tree, where
        // people are found by name.
        heir.set(person::nameB, fmt::format("Heir{}", generation));
        heads.push_back(heir.get(person::ID));
        BaowuWindowClass::AddNewBaowu("Suanpan");
        // Pays for the next generation's matchmaker and gift.
        toolClass::addMoney(20'000, moneyType::sellGood);
        readMessages();

        player.click("familyButton");
        player.click("heirloomButton");
        // One treasure is added per generation, so the newest stands at generation - 1 in the
        // list.
        player.click(fmt::format("JiazuBaowuLine[{}]", generation - 1));
        player.click("BlueButton");
        pick(heir);
        readMessages();
        player.back();
        player.click("heirButton");
        pick(heir);
        player.click("comfirmWindow/OKButton");
        readMessages();
        player.click("closeButton");
        player.click("settingButton");
        player.click("QuickSave");
        continueAfterRestart();

        // Saving and loading lie between the succession and these checks, so what is read here
        // comes from the save.
        ASSERT_EQ(game().bossID, heads.back());
        EXPECT_EQ(game().bossDaiShu, generation + 1);
        openTree();
        for (std::size_t up = 1; up < heads.size(); ++up) {
            // Counts back from the current head, who is last: with three heads, up = 1 gives index
            // 1 and up = 2 gives the founder at index 0.
            const Record forebear = FindClass::FindPeopleWithID(heads.at(heads.size() - 1 - up));
            const Record spouse = FindClass::FindPeopleWithID(forebear.get(person::coupleID));
            EXPECT_EQ(spouse.get(person::coupleID), forebear.get(person::ID));
            // Distances from 3 on share the last pair: up = 5 is cut to 3 and reads index 2,
            // "Ancestors".
            const auto [his, hers] = forebears[std::min(up, std::size(forebears)) - 1];
            for (const Record& partner : {forebear, spouse})
                EXPECT_EQ(labelInTree(partner), isMale(partner) ? his : hers);
        }
        player.click("closeButton");
        // Starts at 1 because the founder was given no treasure, so head i holds treasure i - 1.
        for (std::size_t i = 1; i < heads.size(); ++i)
            EXPECT_EQ(BaowuWindowClass::GetPeopleBaowu(FindClass::FindPeopleWithID(heads[i])),
                      game().BaowuData.at(i - 1));
    }
}

TEST_F(Marriage, AnExpulsionWidowsTheSpouseWhoMayRetireAtFifty) {
    const Record child = raiseHeir();
    const Record spouse = giveSpouse(child);
    // Only ten above -100, so the anger over the expulsion shows as a loss of at least 10.
    spouse.edit(person::affinity)[game().bossID] = -90;
    openTree();
    player.click(nodeInTree(child)["profile"]);
    player.click("Bottom/removeButton");
    EXPECT_EQ(alertsOf("comfirmRemovePeopleWindow/OKButton").size(), 1);
    EXPECT_FALSE(player.sees(GetPeopleData::Name(child)));
    EXPECT_EQ(spouse.get(person::coupleID), 0);
    EXPECT_EQ(spouse.get(person::affinity).get(game().bossID), -100);
    EXPECT_EQ(game().removeFamilyData, RecordList{child});

    player.click(nodeInTree(spouse)["profile"]);
    EXPECT_THAT(alertsOf("Bottom/retireButton"), ElementsAre(HasSubstr("50")));
    // 50 * 366 = 18300 days are more than fifty calendar years, which is just enough to pass the
    // limit that refused the spouse a moment ago.
    spouse.set(person::born, game().date - 50 * 366);
    player.click("Bottom/retireButton");
    player.click("comfirmRemovePeopleWindow/OKButton");
    EXPECT_EQ(backButtonClass::topWindow().name(), "FamilyTreeWindow");
    // Four had lived there: the head, the head's spouse, the child and the child's spouse. One was
    // expelled and one retired.
    EXPECT_EQ(GlobalFamilyClass::calFamilyNowScale(), 2);
}

TEST_F(Marriage, ADeathInAnAutosaveMonthForcesTheChoiceOfAnHeirAlsoAfterLoading) {
    // Saves at the turn of the month, the moment at which outliveHead lets the head die, so the
    // save is made with the succession still open.
    CoverClass::sysData.autoSave = "month";
    // Kept as an ID because the game is loaded again before the heir is picked.
    const int heirID = raiseHeir().get(person::ID);
    // Run once after the death and once after loading. Neither a right click nor the escape key
    // may close the picker, and it offers no button to leave it.
    const auto expectForcedChoice = [&] {
        EXPECT_THAT(readMessages(), ElementsAre(HasSubstr("must choose an heir")));
        player.rightClick();
        player.key("escape");
        EXPECT_TRUE(player.isShown("choosePeopleWindow"));
        EXPECT_FALSE(player.isShown("backButton") || player.isShown("closeButton") || isMessageShowing());
    };
    outliveHead();
    expectForcedChoice();
    continueAfterRestart();
    expectForcedChoice();

    pick(FindClass::FindPeopleWithID(heirID));
    EXPECT_THAT(alertsOf("comfirmWindow/OKButton"), ElementsAre(HasSubstr("stepped down"), HasSubstr("no. 2")));
    EXPECT_EQ(game().bossID, heirID);
    // A window or message opened late by the succession would need these frames to appear.
    player.frames(2);
    EXPECT_FALSE(isAnyWindowOpen() || isMessageShowing());
}

TEST_F(Marriage, AGameBegunDuringAForcedChoiceHasPickersThatCanBeLeft) {
    raiseHeir();
    outliveHead();
    readMessages();
    // The choice is still pending here. The new game must not inherit it, or its ordinary pickers
    // would lack their back button.
    play::startPreparedGame(player);
    // The new game starts without the home that the fixture's constructor had set up in the first
    // one.
    settleDown();
    player.click("familyButton");
    player.click("meirenButton");
    player.click("backButton");
    EXPECT_TRUE(player.isShown("familyIndexWindow"));
}

TEST_F(Marriage, ADeathWithoutHeirEndsAtTheTitleAlsoAfterLoading) {
    CoverClass::sysData.autoSave = "month";
    // No heir was raised, so the demand to choose one is followed by the news that there is none,
    // and the game returns to the title.
    const auto expectEnd = [&] {
        EXPECT_THAT(readMessages(), ElementsAre(HasSubstr("must choose an heir"), HasSubstr("no heir")));
        player.waitForScene("Cover");
    };
    outliveHead();
    expectEnd();
    // The game is already at the title, so it is resumed without a restart. The month's save still
    // holds the open succession, and the same end must follow again.
    player.click("ResumeButton");
    player.waitForScene("GameScene");
    player.frames(2);
    expectEnd();
}

} // namespace

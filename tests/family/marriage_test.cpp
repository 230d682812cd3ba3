#include "clock/rules/day_tick.h"
#include "core/rules/ledger.h"
#include "core/services/window_stack.h"
#include "family/rules/bedroom.h"
#include "family/rules/hand_over.h"
#include "family/rules/leaving.h"
#include "family/rules/treasures.h"
#include "family/rules/wedding.h"
#include "family/windows/matchmaker_windows.h"
#include "frontend/saves/game_manager.h"
#include "frontend/saves/slots.h"
#include "support/family.h"
#include "support/in_game_test.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::HasSubstr;

class Marriage : public InGameTest {
protected:
    Marriage() : InGameTest({.language = "EN"}) {
        settleDown();
        toolClass::addMoney(20'000, moneyType::sellGood);
        readMessages();
        bedroomWindowClass::IsFromZhaidi = false;
    }

    static Record head() { return dataToolClass::returnBossData(); }

    void sendGiftFor(const Record& member) {
        ASSERT_TRUE(chooseMemberToMarry(member));
        meirenLevelWindowClass::meirenLv = 1;
        ASSERT_TRUE(meirenLevelWindowClass::hireMatchmaker());
        choosePeopleWindowClass::ComfirmSongPin(meirenLevelWindowClass::MarryList.at(0));
        game().songPinRate = 100;
        readMessages();
    }

    std::vector<std::string> passDays(int days) {
        timeAddOne::timeAddOneFunc(days);
        player.frames(3);
        return readMessages();
    }

    void enterBedroom() {
        player.click("familyButton");
        player.click("bedroomButton");
    }

    Record raiseHeir() {
        const Record spouse = giveSpouse();
        const Record child = giveChild(isMale(spouse) ? head() : spouse, 20);
        readMessages();
        return child;
    }
};

TEST_F(Marriage, LeadsFromTheGiftToABirth) {
    sendGiftFor(head());
    EXPECT_THAT(passDays(30), Contains(HasSubstr("are married")));
    ASSERT_EQ(spouseOfHead().get(person::coupleID), game().bossID);

    enterBedroom();
    const int due = game().date + 307;
    sexWindowClass::huaiyunbaodi = 3;
    player.click("sexButton");
    player.waitFor("alertWindow");
    EXPECT_THAT(readMessages(), Contains(HasSubstr("expecting")));
    passDays(due - game().date - 1);
    EXPECT_EQ(game().familyData.size(), 2);
    passDays(1);
    ASSERT_EQ(game().familyData.size(), 3);
    EXPECT_THAT(game().familyData.back().get(person::relation), testing::AnyOf("Son", "Daughter"));
}

TEST_F(Marriage, IsCalledOffWhenTheSuitorHasDied) {
    const Record suitor = raiseHeir();
    sendGiftFor(suitor);
    suitor.set(person::dead, true);
    const float before = game().money;
    meirenWindowClass::SongPinResult(game().songPinDate);
    EXPECT_EQ(game().money, before + static_cast<float>(game().songPinMoney));
    EXPECT_EQ(suitor.get(person::coupleID), 0);
}

TEST_F(Marriage, AMatchmakerAboveTheHomeCitysRankCostsNothing) {
    toolClass::addMoney(200'000, moneyType::sellGood);
    readMessages();
    const float before = game().money;
    beginMatchmaking({}, head());
    EXPECT_TRUE(sees(player, "33%"));
    player.click("Content/5");
    player.click("chooseButton");
    EXPECT_THAT(closeAlerts(), Contains(HasSubstr("larger cities")));
    EXPECT_EQ(game().money, before);
}

TEST_F(Marriage, GettingUpEarlyEndsTheSleepOnceAndClaimsNoFullRest) {
    enterBedroom();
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
    EXPECT_THAT(founder.get(person::relation), testing::AnyOf("Father", "Mother"));
}

TEST_F(Marriage, LabelsCouplesAndTreasuresLastFiveGenerationsOfSaves) {
    settleDown(10);
    for (int generation = 1; generation <= 5; ++generation) {
        sendGiftFor(head());
        passDays(30);
        const int parentID = game().bossID;
        const Record heir = giveChild(isMale(head()) ? spouseOfHead() : head(), 20, "female");
        BaowuWindowClass::AddNewBaowu("Suanpan");
        BaowuWindowClass::give(game().BaowuData.back(), heir);
        chooseNewBossWindowClass::handOverTo(heir);
        toolClass::addMoney(20'000, moneyType::sellGood);
        ASSERT_TRUE(GameManager::SaveGame(1));
        readMessages();
        SaveDataWindowClass::saveIndex = 1;
        ASSERT_TRUE(GameManager::LoadGame());
        play::restartGameScene(player);

        EXPECT_EQ(head().get(person::genera), generation + 1);
        EXPECT_EQ(BaowuWindowClass::holderOf(game().BaowuData.back()), head());
        const Record parent = FindClass::FindPeopleWithID(parentID);
        EXPECT_EQ(parent.get(person::relation), isMale(parent) ? "Father" : "Mother");
        EXPECT_EQ(FindClass::FindPeopleWithID(parent.get(person::coupleID)).get(person::coupleID), parentID);
    }
    EXPECT_EQ(game().familyData.front().get(person::relation), "Ancestors");
}

TEST_F(Marriage, AnExpulsionWidowsTheSpouseAndCostsTheFamilysAffection) {
    const Record child = raiseHeir();
    const Record spouse = giveSpouse(child);
    spouse.edit(person::affinity)[game().bossID] = -90;
    expelMember(child);
    EXPECT_EQ(spouse.get(person::coupleID), 0);
    EXPECT_EQ(spouse.get(person::affinity).get(game().bossID), -100);
    EXPECT_EQ(game().removeFamilyData, RecordList{child});
    retireMember(spouse);
    EXPECT_EQ(GlobalFamilyClass::calFamilyNowScale(), 2);
}

TEST_F(Marriage, AGameSavedUnderADeadHeadWithoutHeirEndsAtTheTitle) {
    head().set(person::dead, true);
    play::restartGameScene(player);
    player.frames(2);
    EXPECT_THAT(readMessages(), Contains(HasSubstr("no heir")));
    player.waitForScene("Cover");
}

} // namespace

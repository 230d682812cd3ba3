/*
 * Saves and loads games through GameManager, then checks both the running game and what storage
 * reads back from the slot and settings files. The fixture sets the start of play time before a
 * test runs, and tests that need a named head of the family call nameFounder first. Write failures
 * are made by blockWriting, which occupies the path of the new file and leaves the old file in
 * place to be compared.
 */
#include "core/rules/static_data.h"
#include "core/services/alerts.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "core/state/records/side_message.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "formats/files/whole_file.h"
#include "frontend/saves/game_manager.h"
#include "frontend/saves/slots.h"
#include "people/rules/new_people.h"
#include "support/game_test.h"
#include "travel/rules/journey.h"

namespace {

namespace fs = std::filesystem;
using engine::ticksPerSecond;

class SaveService : public GameTest {
protected:
    // Play time is counted from this moment, so it is set before a test moves the manual clock.
    SaveService() { session().clock.gameTimeStart = engine::localTicks(); }

    /// A game that has begun, with its founder named and at its head.
    static void nameFounder() {
        // The same record supplies bossID and the only family entry, so looking up the head by ID
        // finds the named person.
        const Record head = generaPeopleClass::generaNewPeople(generaPeopleType::Staff);
        game().initName = true;
        game().bossID = head.get(person::ID);
        game().familyData = {head.set(person::nameA, "沈").set(person::nameB, "万三")};
    }

    /// Puts something that cannot be removed where the new file would be written.
    static void blockWriting(fs::path file) { fs::create_directories((file += ".new") / "in the way"); }
};

TEST_F(SaveService, ASavedGameIsLoadedAndItsSlotRemembered) {
    playerMoveClass::placeCaravan({1, 2, -3});
    nameFounder();
    game().date = 777;
    ASSERT_TRUE(GameManager::SaveGame(7));
    EXPECT_EQ(game().sideWindowListNew.at(0).get(sideMessage::message), "保存成功");
    EXPECT_EQ(storage::readSettings().saveIndexRecord, 7);

    // Wiping the game to its defaults means that the date and position checked below can only come
    // from the file.
    game() = GameData();
    // LoadGame takes no slot number; it reads the one held here.
    session().front.lasting.saveIndex = 7;
    ASSERT_TRUE(GameManager::LoadGame());
    EXPECT_EQ(game().date, 777);
    EXPECT_EQ(game().playerPosY, 2);
    EXPECT_EQ(game().saveTime, engine::localTicks());

    GameManager::SaveGame(storage::autosaveSlot);
    EXPECT_EQ(game().sideWindowListNew.back().get(sideMessage::message), "自动保存成功");
}

TEST_F(SaveService, TheFileHoldsAPausedGameWhileTheClockGoesOnAsBefore) {
    // The file must say paused in both rounds, while the running game gets back whichever state it
    // had.
    for (const bool paused : {false, true}) {
        game().gamePause = paused;
        game().gameSpeed = session().run.highSpeed;

        ASSERT_TRUE(GameManager::SaveGame(1));

        EXPECT_TRUE(storage::readSlot(1).gamePause);
        EXPECT_EQ(game().gamePause, paused);
        EXPECT_EQ(game().gameSpeed, session().run.highSpeed);
    }
}

TEST_F(SaveService, PlayTimeLeavesOutTimeAwayAndAClockSetBack) {
    engine::advanceManualClock(60 * ticksPerSecond);
    // Fifteen of the sixty seconds count as time away, which leaves 45.
    session().clock.gameTimeNoCal = 15 * ticksPerSecond;
    GameManager::SaveGame(5);
    EXPECT_EQ(game().playTime, 45 * ticksPerSecond);

    // The clock now stands an hour before the start, so the elapsed time is negative and must add
    // nothing to the 45 seconds.
    engine::useManualClock(engine::manualClockStart - 3600 * ticksPerSecond);
    GameManager::SaveGame(5);
    EXPECT_EQ(game().playTime, 45 * ticksPerSecond);

    // 45 + 10 = 55: the save before this one began a new count from the set-back clock, and the 15
    // seconds away are not taken off again.
    engine::advanceManualClock(10 * ticksPerSecond);
    GameManager::SaveGame(5);
    EXPECT_EQ(game().playTime, 55 * ticksPerSecond);
}

TEST_F(SaveService, AGameWithoutPlayTimeContinuesFromTheSlotsOldSummary) {
    // Only a save to slot 2 may take up these 900; the save to slot 5 comes first and stays at 0.
    CoverClass::sysData.saveData[2].set(slotSummary::gameTime, 900);
    GameManager::SaveGame(5);
    EXPECT_EQ(game().playTime, 0);
    GameManager::SaveGame(2);
    EXPECT_EQ(game().playTime, 900);
}

TEST_F(SaveService, AFailedSaveSaysSoAndKeepsTheSlot) {
    nameFounder();
    GameManager::SaveGame(3);
    // Slot 4 is now the remembered one, so a failed save to slot 3 would show itself if it changed
    // the index to 3.
    GameManager::SaveGame(4);
    blockWriting(storage::slotFile(3));
    game().date = 500;

    EXPECT_FALSE(GameManager::SaveGame(3));

    EXPECT_EQ(storage::readSlot(3).date, 1);
    EXPECT_EQ(CoverClass::sysData.saveIndexRecord, 4);
    EXPECT_EQ(session().notices.alertWindow.alertList.at(0).at(alertKey::content), "保存失败");
}

TEST_F(SaveService, AFailedSettingsWriteKeepsTheFileAndIsLogged) {
    GameManager::saveSystemData();
    blockWriting(storage::settingsFile());
    CoverClass::sysData.language = "EN";

    GameManager::saveSystemData();

    EXPECT_EQ(storage::readSettings().language, "CN");
    EXPECT_THAT(engine::loggedLines(engine::LogLevel::warning), testing::SizeIs(1));
}

TEST_F(SaveService, AMissingSlotIsANewGameButAnUnreadableOneStartsNone) {
    // A date other than the starting one shows that loading a missing slot leaves the game in
    // memory as it is.
    game().date = 9;
    session().front.lasting.saveIndex = 2;
    EXPECT_TRUE(GameManager::LoadGame());
    EXPECT_EQ(game().date, 9);

    files::replace(storage::slotFile(2), "noise");
    EXPECT_FALSE(GameManager::LoadGame());
    EXPECT_EQ(session().front.lasting.saveIndex, storage::noSlot);
    EXPECT_EQ(files::read(storage::slotFile(2), 100), "noise");
}

TEST_F(SaveService, SlotListsTellSavedDamagedAndEmptySlotsApart) {
    nameFounder();
    storage::writeSlot(1, game());
    // The summary takes its times from the settings, not from the slot file. A negative play time
    // such as -5 is shown as 0.
    CoverClass::sysData.saveData[1].set(slotSummary::saveTime, 1234).set(slotSummary::gameTime, -5);
    storage::writeSlot(2, game());
    // Losing a single byte at the end is enough for the slot to count as damaged instead of saved.
    fs::resize_file(storage::slotFile(2), fs::file_size(storage::slotFile(2)) - 1);

    const SlotSummary summary = summariseSlot(1);
    EXPECT_EQ(summary.state, SlotSummary::State::saved);
    EXPECT_EQ(summary.bossName, "沈万三");
    EXPECT_EQ(summary.saveTime, 1234);
    EXPECT_EQ(summary.playTime, 0);
    EXPECT_EQ(summariseSlot(2).state, SlotSummary::State::damaged);
    EXPECT_EQ(summariseSlot(3).state, SlotSummary::State::empty);
}

} // namespace

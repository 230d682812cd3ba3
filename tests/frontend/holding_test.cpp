#include "clock/rules/travel_events.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/session.h"
#include "engine/scene/component.h"
#include "formats/files/whole_file.h"
#include "frontend/saves/game_manager.h"
#include "frontend/saves/slots.h"
#include "player/reach.h"
#include "support/in_game_test.h"

#include <functional>

namespace {

/// The days stand still while the player saves or loads, so that nothing that falls due comes between the player and
/// the slot: the caravan on the road at high speed, at the size where a notice's button lies under the question's.
class Holding : public InGameTest {
protected:
    Holding() : InGameTest({.language = "EN", .size = {1280, 720}}) {}

    void setOutAtHighSpeed() {
        player.tap("guilin");
        player.seconds(0.2f);
        player.tap("MoveButton");
        player.click("HighSpeed");
    }

    /// Opens the overwrite question of a slot that holds a save already.
    void askToOverwrite(int slot) {
        player.click("settingButton");
        player.click("ButtonList/saveButton");
        player.click("SaveDataWindow//Content/*[" + std::to_string(slot) + "]");
        player.click("saveDataInfo/saveButton");
        ASSERT_TRUE(player.canClick("comfirmWindow//OKButton"));
    }

    static std::string slotFile(int slot) { return files::read(storage::slotFile(slot), std::size_t{1} << 24); }

    /// Closes the message that says the game was saved, and the windows, and lets the journey go on to its end.
    void arrive() {
        closeButtonClass::closeButtonFuncStatic();
        player.waitUntil([&] { return readMessages(), game().playerInCity == "guilin"; }, "the arrival", 60);
    }
};

TEST_F(Holding, TheDaysStandStillInTheMenuTheSlotListsAndTheQuestion) {
    GameManager::SaveGame(2);
    setOutAtHighSpeed();
    const std::vector<std::pair<std::string_view, std::function<void()>>> windows{
        {"the system menu", [&] { player.click("settingButton"); }},
        {"the save window",
         [&] {
             player.click("settingButton");
             player.click("ButtonList/saveButton");
         }},
        {"the load window",
         [&] {
             player.click("settingButton");
             player.click("ButtonList/loadButton");
         }},
        {"the overwrite question", [&] { askToOverwrite(2); }},
    };
    for (const auto& [window, open] : windows) {
        SCOPED_TRACE(window);
        open();
        const int date = game().date;
        player.seconds(5);
        EXPECT_EQ(game().date, date);
        EXPECT_EQ(game().playerInCity, "moving");
        closeButtonClass::closeButtonFuncStatic();
        player.seconds(0.5f);
    }
    EXPECT_GT(game().date, 1) << "the days went on between the windows";
}

TEST_F(Holding, APressOnOkHeldAcrossTheMomentOfArrivalSavesAndSaysSo) {
    GameManager::SaveGame(2);
    const std::string before = slotFile(2);
    setOutAtHighSpeed();
    askToOverwrite(2);
    player.press("comfirmWindow//OKButton");
    player.seconds(10);
    player.release();

    EXPECT_TRUE(slotFile(2) != before) << "nothing was saved";
    EXPECT_EQ(closeAlerts(), std::vector<std::string>{"The game was saved to slot 2."});
    EXPECT_TRUE(player.isShown("SaveDataWindow"));
    arrive();
}

TEST_F(Holding, ANoticeDueWhileTheQuestionIsOpenWaitsUntilTheWindowsClose) {
    GameManager::SaveGame(2);
    const std::string before = slotFile(2);
    setOutAtHighSpeed();
    askToOverwrite(2);
    // The next day on the road brings a travel event.
    session().run.stepCount = 59;
    const engine::Vec2 ok = play::aimAt(player.find("comfirmWindow//OKButton"));
    player.hoverAt(ok);
    player.seconds(5);
    player.clickAt(ok);

    EXPECT_TRUE(slotFile(2) != before) << "nothing was saved";
    EXPECT_EQ(closeAlerts(), std::vector<std::string>{"The game was saved to slot 2."});
    closeButtonClass::closeButtonFuncStatic();
    player.waitFor("alertWindow");
    EXPECT_EQ(session().run.stepCount, 0);
}

TEST_F(Holding, TheMenuKeyInTheFrameOfADayLeavesWhatTheDayBroughtBeforeTheMenu) {
    player.tap("guangzhou");
    player.seconds(0.2f);
    player.tap("MoveButton");
    player.click("HighSpeed");
    // A day at high speed lasts some ten frames: the key comes up in each of them in turn, one of them the day's.
    bool inTheDaysFrame = false;
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE(frame);
        const int date = game().date;
        player.waitUntil([&] { return readMessages(), game().date != date; }, "the next day", 1);
        player.frames(frame);
        session().run.stepCount = 59;
        const int before = game().date;
        player.key("escape");
        player.frames(1);
        inTheDaysFrame = inTheDaysFrame || game().date != before;
        if (player.isShown("settingWindow")) {
            player.click("QuickSave");
            EXPECT_EQ(closeAlerts().size(), 1) << "the day's news came out over the menu";
        }
        readMessages();
        closeButtonClass::closeButtonFuncStatic();
        player.seconds(0.3f);
        ASSERT_EQ(game().playerInCity, "moving");
    }
    EXPECT_TRUE(inTheDaysFrame);
}

TEST_F(Holding, AnAnswerWithNoSlotChosenSaysWhy) {
    player.click("settingButton");
    player.click("ButtonList/saveButton");
    // What the question's OK calls, when no row is chosen as the list has just been read again.
    engine::callHandler("clickComfirmButton", {.source = player.find("SaveDataWindow//Content")});
    EXPECT_EQ(closeAlerts(), std::vector<std::string>{"Choose a slot first."});
    EXPECT_TRUE(player.isShown("SaveDataWindow"));
}

} // namespace

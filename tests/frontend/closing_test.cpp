/*
 * Checks what closing the window does. In a game it opens quitWindow, and only that window's own
 * button requests the quit; outside a game the quit is requested at once. The tests drive a
 * simulated player, close the window over various states and compare the date, the files, the
 * texts and the back list from before with those after. Tests that run several cases clear the
 * screen or restart after each, so that the next starts afresh.
 */
#include "core/services/alerts.h"
#include "core/services/dialogue.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "family/windows/heir_choice.h"
#include "formats/files/whole_file.h"
#include "support/family.h"
#include "support/in_game_test.h"

#include <functional>
#include <map>

namespace {

/// Every file of the data folder with what it holds, to show that nothing was written.
std::map<std::string, std::string> dataFiles() {
    // Keyed by path, so a comparison shows files added or removed as well as changed ones.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::dataFolder()))
        if (entry.is_regular_file())
            files[entry.path().string()] = files::read(entry.path(), entry.file_size());
    return files;
}

class Closing : public InGameTest {
protected:
    Closing() : InGameTest({.language = "EN"}) {}
};

TEST_F(Closing, InAGameAsksFirstAndOnlyItsAnswerQuitsWithNothingWritten) {
    player.click("HighSpeed");
    player.seconds(3);
    // Paused before the date is noted, so any later change of date would come from closing or
    // cancelling.
    player.click("PauseButton");
    const int date = game().date;
    // Taken after the days have run, so that whatever the game wrote meanwhile is not blamed on
    // the closing.
    const auto files = dataFiles();

    player.closeWindow();
    EXPECT_FALSE(engine::quitRequested());
    EXPECT_TRUE(player.canClick("quitWindow//OKButton"));
    EXPECT_TRUE(sees(player, "Unsaved progress will be lost."));
    EXPECT_TRUE(passesAudit(player));

    // A second close while it asks keeps the one question.
    player.closeWindow();
    EXPECT_FALSE(engine::quitRequested());
    EXPECT_TRUE(player.canClick("quitWindow//OKButton"));

    player.clickCaption("Cancel");
    EXPECT_FALSE(engine::quitRequested());
    EXPECT_FALSE(player.isShown("quitWindow"));
    player.seconds(0.5f);
    EXPECT_TRUE(player.canClick("settingButton"));
    EXPECT_EQ(game().date, date);

    player.closeWindow();
    // Only this answer quits. The files are compared after it, so a save made on the way out would
    // show as well.
    player.clickCaption("Quit Game");
    EXPECT_TRUE(engine::quitRequested());
    EXPECT_EQ(dataFiles(), files);
}

TEST_F(Closing, TheGameStandsStillWhileItAsks) {
    // A monthly autosave gives the running game something to write, which the files would reveal
    // if time passed behind the question.
    CoverClass::sysData.autoSave = "month";
    player.click("HighSpeed");
    player.seconds(1);
    const int date = game().date;
    const auto files = dataFiles();

    player.closeWindow();
    // The game was left at high speed, so five seconds would move the date if the question did not
    // hold it.
    player.seconds(5);
    EXPECT_EQ(game().date, date);
    EXPECT_TRUE(dataFiles() == files) << "the autosave was written behind the question";

    player.clickCaption("Cancel");
    player.seconds(1);
    // Nobody clicks a speed again, so the game has to go on by itself once the question is gone.
    EXPECT_GT(game().date, date);
}

TEST_F(Closing, KeysTypedWhileItAsksStayOutOfTheFieldBehind) {
    windowManagerClass::onlyOpenNewWindow("initNameWindow", false);
    player.seconds(0.5f);
    // Puts the field in use, so that it would take the keys if the question let them through.
    player.click("inputField1");
    const std::string surname = player.text("inputField1");

    player.closeWindow();
    // The text would lengthen the surname, backspace would shorten it, and enter could confirm the
    // window behind. The checks below cover both the field and that window's button.
    engine::input::post(engine::input::TextTyped{"Zq"});
    player.key("backspace");
    player.key("enter");
    player.clickCaption("Cancel");
    EXPECT_EQ(player.text("inputField1"), surname);
    EXPECT_TRUE(player.canClick("initNameWindow//okButton"));
}

TEST_F(Closing, TheQuestionStandsOverWhateverShowsAndEitherAnswerToStayLeavesItAsItWas) {
    // Each entry names what shows and holds the steps that bring it up, run anew for each answer:
    // six states with two answers make twelve rounds.
    const std::vector<std::pair<std::string_view, std::function<void()>>> showing{
        {"settingWindow", [&] { player.click("settingButton"); }},
        {"SaveDataWindow",
         [&] {
             player.click("settingButton");
             player.click("saveButton");
         }},
        {"initNameWindow", [] { windowManagerClass::onlyOpenNewWindow("initNameWindow", false); }},
        {"emptyWindow", [&] { player.click("cityListButton"); }},
        {"alertWindow", [] { showAlert("库存不足"); }},
        {"peopleWindow",
         [] {
             peopleWindowClass::addNewPeopleSay({"终于见到你了，我已在这等你许久。"});
             peopleWindowClass::openPeopleWindow();
         }},
    };
    // A right click is the way back, and here it must close the question alone and not the window
    // behind it.
    const std::vector<std::pair<std::string_view, std::function<void()>>> answers{
        {"Cancel", [&] { player.click("quitWindow//cancelButton"); }},
        {"Back", [&] { player.rightClick(); }},
    };
    for (const auto& [window, show] : showing) {
        for (const auto& [answer, stay] : answers) {
            SCOPED_TRACE(std::string(window) + ", " + std::string(answer));
            show();
            player.seconds(0.5f);
            const std::vector<std::string> shown = player.texts();
            // Compared after the answer, so a question that left an entry in the list, or took one
            // out, is found.
            const std::vector<engine::Object> backStack = backButtonClass::windowList();

            player.closeWindow();
            EXPECT_TRUE(player.canClick("quitWindow//OKButton"));
            // Neither key may press the focused button or pass to the window behind. If one closed
            // the question, stay() would have nothing to answer.
            player.key("space");
            player.key("enter");
            stay();
            EXPECT_FALSE(engine::quitRequested());
            EXPECT_FALSE(player.isShown("quitWindow"));
            EXPECT_EQ(player.texts(), shown);
            EXPECT_EQ(backButtonClass::windowList(), backStack);
            // Clears messages and windows, so that the next round opens its window on an empty
            // screen.
            readMessages();
            closeButtonClass::closeButtonFuncStatic();
            player.seconds(0.5f);
        }
    }
}

TEST_F(Closing, WhatTheWindowsBehindDoByThemselvesLeavesTheQuestionStanding) {
    // The city is set in both the game and the session's map.
    game().playerInCity = session().map.currentCityName = "zangke";
    struct Case {
        std::string_view what;
        // Runs before the window is closed, to start something that ends later by itself.
        std::function<void()> before;
        // Runs while the question stands, for what is set off directly behind it.
        std::function<void()> behind;
        // The window that must show once the question is cancelled, which proves that the event
        // did happen behind it.
        std::string then;
    };
    const std::vector<Case> cases{
        {"the end of exploring",
         [&] {
             windowManagerClass::onlyOpenNewWindow(windowName::cityWindow);
             player.click("Tansuo");
         },
         [] {}, "alertWindow"},
        {"the end of recruiting",
         [&] {
             windowManagerClass::onlyOpenNewWindow(windowName::KeZhanWindow);
             player.click("ZhaomuButton");
             player.click("ZhaomuButton");
         },
         [] {}, "choosePeopleWindow"},
        {"closing all for a succession", [] {},
         [] {
             giveSpouse();
             heirChoice::begin();
         },
         "choosePeopleWindow"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        one.before();
        player.closeWindow();
        one.behind();
        // Time enough for the exploring and the recruiting to end while the question is up.
        player.seconds(3);
        EXPECT_TRUE(player.canClick("quitWindow//cancelButton"));
        player.click("quitWindow//cancelButton");
        // Checked right after the answer, with no further wait, so the window has to be there
        // already.
        EXPECT_TRUE(player.isShown(one.then));
        readMessages();
        // Runs after every case, though only the last one begins a succession.
        heirChoice::unlockPicker();
        closeButtonClass::closeButtonFuncStatic();
        player.seconds(0.5f);
    }
}

class ClosingOutsideAGame : public PlayTest {
protected:
    // The privacy terms start out not accepted, so that their screen appears after the splash.
    ClosingOutsideAGame() : PlayTest({.language = "EN", .privacyAccepted = false}) {}

    /// Closes the window, which must quit at once, and starts again.
    void closeQuitsAtOnce(std::string_view where) {
        SCOPED_TRACE(where);
        player.closeWindow();
        EXPECT_TRUE(engine::quitRequested());
        // The restart leads back to the splash, so the caller has to wait for its next scene
        // again.
        player.restart();
    }
};

TEST_F(ClosingOutsideAGame, QuitsAtOnceOnTheSplashThePrivacyScreenTheTitleAndTheLoading) {
    // Comes before any waiting, while the splash is still up.
    closeQuitsAtOnce("splash");
    player.waitForScene("Privacy");
    closeQuitsAtOnce("privacy");
    // Closing without an answer accepted nothing, so the same screen has to come back.
    player.waitForScene("Privacy");
    player.frames(5);
    player.clickCaption("Agree");
    player.waitForScene("Cover");
    closeQuitsAtOnce("title");
    // This time the title follows without another click on Agree, so the acceptance has outlived
    // the restart.
    player.waitForScene("Cover");
    player.clickCaption("New Game");
    // The close has to fall while the loading window is up, before the game itself has begun and
    // would ask.
    player.waitFor("syncLoadWindow");
    closeQuitsAtOnce("loading");
}

} // namespace

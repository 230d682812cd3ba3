/*
 * Works the settings pages and the qianzhuang window as a player would, then checks sysData, the
 * labels and the settings file. Settings and the classes built on it start inside a game, with a
 * language or phone launch passed to the base, while TitleSettings waits for the title by itself.
 * blockSettings makes writes fail until unblockSettings clears the way, which lets a test count
 * how often a failure is told. The bank tests set up the game's money first, open the window and
 * then confirm a slider move.
 */
#include "core/services/alerts.h"
#include "core/services/storage/save_files.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "engine/audio/audio.h"
#include "engine/platform/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/slider.h"
#include "frontend/legacy/bank.h"
#include "frontend/legacy/store.h"
#include "support/in_game_test.h"

using CoverClass::sysData;
namespace screen = engine::screen;

namespace {

// No desktop store is connected, so its achievements are never reported to one.
static_assert(!SteamManager::Initialized);

/// Puts something that cannot be removed where the settings' new file would be written.
void blockSettings() {
    std::filesystem::create_directories((storage::settingsFile() += ".new") / "in the way");
}

// The blocking folder has another inside it, and a plain remove fails on a folder that is not
// empty.
void unblockSettings() {
    std::filesystem::remove_all(storage::settingsFile() += ".new");
}

class Settings : public InGameTest {
protected:
    using InGameTest::InGameTest;

    // Works from the bare map, where the settings button can be clicked, and from an open page,
    // where going back once must bring up the list of pages. That is why tests can call it several
    // times in a row.
    void openPage(std::string_view button) {
        if (player.canClick("settingButton"))
            player.click("settingButton");
        else
            player.back();
        player.click(button);
    }
};

TEST_F(Settings, TakeEffectAtOnceAndSurviveARestart) {
    openPage("audioButton");
    player.click("sound/music");
    player.slide("musicVolumeSlider", 0.25f);
    player.slide("effectVolumeSlider", 1);
    // Clears the clips played so far, so that the one found below comes from choosing the click
    // sound. Effects are still on here and are switched off only afterwards.
    engine::clearPlayedClips();
    player.click("mouseClickLabel/2");
    EXPECT_THAT(engine::playedClips(), testing::Contains(testing::HasSubstr("2")));
    player.click("sound/effect");

    openPage("gameButton");
    player.click("autoSave/3month");
    player.slide("mapDragSlider", 0.5f);

    openPage("graphButton");
    player.click("resolutionButton");
    player.clickCaption("1600 x 900");
    EXPECT_EQ(player.text("resolutionLabel"), "1600 x 900");
    EXPECT_FALSE(player.isShown("selectResolutionBg"));
    player.click("fullScreen");

    // After the restart the values can only come from what was stored, since nothing is set again
    // before the checks.
    player.restart();
    player.waitForScene("Cover");
    EXPECT_FALSE(sysData.musicOn);
    EXPECT_FALSE(sysData.effectOn);
    EXPECT_NEAR(sysData.musicVolume, 0.25f, 0.01f);
    EXPECT_NEAR(sysData.effectVolume, 1, 0.01f);
    EXPECT_EQ(sysData.mouseClickEffect, 2);
    EXPECT_EQ(sysData.autoSave, "3month");
    // The slider's 0.5 is not compared directly; the check only asks that the stored speed lies
    // strictly between 0 and 1.
    EXPECT_GT(sysData.mouseDragSpeed, 0);
    EXPECT_LT(sysData.mouseDragSpeed, 1);
    EXPECT_EQ(screen::resolution(), (screen::Resolution{1600, 900}));
    EXPECT_TRUE(screen::isFullScreen());

    // The title's button is spelled with a capital S, unlike the one inside the game.
    player.click("SettingButton");
    // The music was stored as off, so one more click turns it on.
    player.click("sound/music");
    player.click("resolutionButton");
    player.click("largest");
    EXPECT_TRUE(sysData.musicOn);
    EXPECT_EQ(player.text("resolutionLabel"), "1920*1080");
}

TEST_F(Settings, AFileThatCannotBeWrittenIsToldOnceUntilOneIsWrittenAgain) {
    openPage("audioButton");
    blockSettings();
    player.slide("musicVolumeSlider", 0.25f);
    EXPECT_THAT(closeAlerts(), testing::ElementsAre("设置保存失败"));
    // Both of these changes fail to be written as well, but the player has already been told.
    player.slide("musicVolumeSlider", 0.3f);
    player.click("sound/effect");
    EXPECT_THAT(closeAlerts(), testing::IsEmpty());

    unblockSettings();
    // A write that succeeds ends the silence, so the next failure after it is told again.
    player.slide("musicVolumeSlider", 0.4f);
    EXPECT_THAT(closeAlerts(), testing::IsEmpty());
    EXPECT_NEAR(storage::readSettings().musicVolume, 0.4f, 0.01f);
    blockSettings();
    player.slide("musicVolumeSlider", 0.5f);
    EXPECT_THAT(closeAlerts(), testing::ElementsAre("设置保存失败"));
}

TEST_F(Settings, AFailureAsTheGameIsLeftIsToldOnTheTitle) {
    // No setting is changed in this test: leaving for the title writes the settings by itself, and
    // the notice has to outlive the change of scene.
    blockSettings();
    player.click("settingButton");
    player.click("titleButton");
    player.waitForScene("Cover");
    player.waitFor("noticeWindow//OKButton");
    EXPECT_EQ(player.text("noticeWindow/mainText"), "设置保存失败");
    // The notice on show has already been taken off the list, so it cannot come up a second time.
    EXPECT_TRUE(session().notices.alertWindow.alertList.empty());
}

TEST_F(Settings, TheContactPageCopiesAnEntry) {
    openPage("developButton");
    player.click("CNSocial/version/copyButton");
    EXPECT_THAT(engine::clipboardText(), testing::StartsWith("瀚岚商尊 "));
    EXPECT_EQ(closeAlerts().size(), 1u);
}

class TraditionalSettings : public Settings {
protected:
    TraditionalSettings() : Settings({.language = "TC"}) {}
};

// Traditional Chinese gets the ENSocial block, not the CNSocial one, yet the game's name in it is
// written in traditional characters.
TEST_F(TraditionalSettings, TheContactPageNamesTheGameInTheLanguageItShows) {
    openPage("developButton");
    EXPECT_FALSE(player.isShown("CNSocial"));
    EXPECT_THAT(player.text("ENSocial/version/value"), testing::StartsWith("瀚嵐商尊 "));
}

class PhoneSettings : public Settings {
protected:
    PhoneSettings() : Settings({.launch = {.phone = true}}) {}
};

TEST_F(PhoneSettings, OnlyASliderThatIsMovedLeavesItsDefault) {
    // Looks the node up anew at each call, because restarting the game scene replaces the objects
    // found before.
    const auto menuHeight = [] {
        return engine::findInScene("UICanvas")["UIFatherNode"].child(0)["menuFatherNode"].position().y;
    };
    openPage("graphButton");
    // Opening the page must not mark any of the three as set; a flag belongs to a slider the
    // player has moved.
    EXPECT_FALSE(sysData.HaveSetUIScale || sysData.HaveSetRenwuOffset || sysData.HaveSetMenuOffset);
    for (const char* slider : {"UISlider", "RenwuOffsetSlider", "MenuOffsetSlider"})
        EXPECT_EQ(player.find(slider).get<engine::Slider>().value(), 20) << slider << " shows where its piece stands";

    player.slide("MenuOffsetSlider", 90);
    EXPECT_FALSE(sysData.HaveSetUIScale || sysData.HaveSetRenwuOffset);
    // The other two are moved after the menu's slider, so the height read next also shows that
    // they leave the menu where it was put.
    player.slide("UISlider", 60);
    player.slide("RenwuOffsetSlider", 100);
    const float moved = menuHeight();
    play::restartGameScene(player);
    // The first check ties the height after a restart to the slider's 90, the second to the height
    // seen while the sliders were being moved.
    EXPECT_NEAR(menuHeight(), 90, 1);
    EXPECT_NEAR(menuHeight(), moved, 1);
}

TEST_F(PhoneSettings, TheSlidersSpanWhatAStoredSettingMayHold) {
    // Compares both ends of a slider with the limits of its stored setting. A narrower slider
    // could not show every stored value, and a wider one could produce a value outside the limits.
    const auto spans = [&](const char* slider, settingRange::Span span) {
        const auto& widget = player.find(slider).get<engine::Slider>();
        EXPECT_EQ(widget.min(), span.least) << slider;
        EXPECT_EQ(widget.max(), span.most) << slider;
    };
    openPage("graphButton");
    spans("UISlider", settingRange::hudMargin);
    spans("RenwuOffsetSlider", settingRange::taskGuidePlace);
    spans("MenuOffsetSlider", settingRange::menuBarPlace);
    openPage("audioButton");
    spans("musicVolumeSlider", settingRange::volume);
    spans("effectVolumeSlider", settingRange::volume);
    openPage("gameButton");
    spans("mapDragSlider", settingRange::dragSpeed);
}

using TitleSettings = PlayTest;

TEST_F(TitleSettings, AFileThatCannotBeWrittenIsToldOnTheTitle) {
    player.waitForScene("Cover");
    blockSettings();
    player.click("SettingButton");
    player.slide("musicVolumeSlider", 0.25f);
    player.waitFor("noticeWindow//OKButton");
    EXPECT_EQ(player.text("noticeWindow/mainText"), "设置保存失败");
    player.click("noticeWindow//OKButton");

    player.slide("musicVolumeSlider", 0.5f);
    // Gives a second notice time to appear, so its absence means that the repeated failure was
    // kept quiet.
    player.frames(2);
    EXPECT_FALSE(player.isShown("noticeWindow"));
}

TEST_F(TitleSettings, TheLanguagesOpenInFrontWhenTheFileCannotBeWritten) {
    player.waitForScene("Cover");
    blockSettings();
    player.click("LanguageButton");
    // Waits long enough for a notice to come up, then makes sure that none covers the list of
    // languages.
    player.seconds(0.5f);
    EXPECT_FALSE(player.isShown("noticeWindow"));
    EXPECT_TRUE(player.canClick("LanguageWindow//EN"));

    // The choice takes effect although it cannot be written: the notice is already in English, the
    // list stays open behind it, and sysData keeps EN.
    player.click("LanguageWindow//EN");
    player.waitFor("noticeWindow//OKButton");
    EXPECT_EQ(player.text("noticeWindow/mainText"), "The settings could not be saved.");
    player.click("noticeWindow//OKButton");
    EXPECT_TRUE(player.canClick("LanguageWindow//CN"));
    EXPECT_EQ(sysData.language, "EN");
}

using Bank = InGameTest;

TEST_F(Bank, MovesMoneyOnlyOnceASliderMoveIsConfirmed) {
    game().firstQianzhuangWindow = true;
    game().money = 0;
    // The window deals with the current city, so this is set before it is opened.
    session().map.currentCityName = game().playerInCity;
    windowManagerClass::onlyOpenNewWindow("qianzhuangWindow");
    // Confirming without having moved the slider, and with no money, must leave the detail line at
    // its dashes.
    player.click("okButton");
    EXPECT_EQ(player.text("detailLabel"), "------");

    game().money = 1000;
    // The far end of the slider stands for all the money, here 1000.
    player.slide("qianzhuangWindow/sl", 1);
    player.click("okButton");
    EXPECT_EQ(game().qianzhuangSave, 1000);
    EXPECT_EQ(game().money, 0);

    // The interest of 3 is added to the deposit, giving 1003, and to the running total; the money
    // in hand stays at 0.
    qianzhuangWindowClass::calLixi();
    EXPECT_EQ(game().qianzhuangSave, 1003);
    EXPECT_EQ(game().totalLixi, 3);
    EXPECT_EQ(game().money, 0);
}

class BankInEnglish : public InGameTest {
protected:
    BankInEnglish() : InGameTest({.language = "EN"}) {}
};

TEST_F(BankInEnglish, PutsTheWordApartFromEveryAmount) {
    game().firstQianzhuangWindow = true;
    game().money = 1000;
    game().qianzhuangSave = 2000;
    game().totalLixi = 30;
    session().map.currentCityName = game().playerInCity;
    windowManagerClass::onlyOpenNewWindow("qianzhuangWindow");
    // The detail line shows dashes until the slider is moved, so it needs this move before it has
    // an amount to check.
    player.slide("qianzhuangWindow/sl", 1);
    for (const char* label : {"saveLabel", "totalLabel", "detailLabel"})
        EXPECT_THAT(player.text(label), testing::MatchesRegex(".*[0-9]K? Coins")) << label;
}

TEST_F(Bank, NeverKeepsADebtAsANegativeDeposit) {
    game().firstQianzhuangWindow = true;
    // With 5000 owed, moving all the money into the deposit would make it 1000 - 5000 = -4000.
    // Instead the deposit is used up and the debt shrinks to -5000 + 1000 = -4000.
    game().money = -5000;
    game().moneyProtectUse = true;
    game().qianzhuangSave = 1000;
    session().map.currentCityName = game().playerInCity;
    windowManagerClass::onlyOpenNewWindow("qianzhuangWindow");
    player.slide("qianzhuangWindow/sl", 1);
    player.click("okButton");
    EXPECT_EQ(game().qianzhuangSave, 0);
    EXPECT_EQ(game().money, -4000);
}

TEST_F(Bank, TheRateDriftsInHundredthsWithinItsBounds) {
    // The draw acts as a percentage of the rate, and the result is rounded to hundredths: 0.3 less
    // 5 percent is 0.285, which becomes 0.29, and 0.1 plus 4 percent is 0.104, which stays 0.1.
    // The rate is held between 0.1 and 0.3, so 0.33 and 0.09 end at those bounds.
    for (const auto& [from, draw, to] : {std::tuple{0.3f, -10, 0.27f},
                                         {0.3f, -5, 0.29f},
                                         {0.3f, 10, 0.3f},
                                         {0.1f, 5, 0.11f},
                                         {0.1f, 4, 0.1f},
                                         {0.1f, -10, 0.1f}}) {
        game().qianzhuangRate = from;
        engine::scriptRandomInts({draw});
        qianzhuangWindowClass::rateChange();
        // Exact equality is meant: the rounded rate has to be the very float that the literal
        // gives, with no leftover error to build up.
        EXPECT_EQ(game().qianzhuangRate, to);
    }
}

} // namespace

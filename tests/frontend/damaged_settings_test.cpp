/*
 * Starts the game on settings bytes that are damaged, out of range or valid, and checks what ends
 * up in memory, on disk and on screen. A test reads or encodes the bytes, bootOn puts them in
 * place and restarts the player as far as the title, and inRange then judges the live sysData and,
 * in places, what storage reads back. The fixture records two save slots before any boot, so that
 * slotsUnchanged can compare them afterwards. The last test puts similar checks to a generated
 * corpus of edited, bit-flipped and shortened files.
 */
#include "core/services/storage/save_files.h"
#include "core/services/storage/save_format.h"
#include "core/state/game_data.h"
#include "core/state/settings.h"
#include "engine/ui/image.h"
#include "formats/files/whole_file.h"
#include "support/in_game_test.h"

#include <algorithm>
#include <cmath>
#include <limits>

using CoverClass::sysData;

namespace {

namespace fs = std::filesystem;

const fs::path fixtures = "tests/frontend/fixtures/damaged-settings";
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

/// What the game's own controls could have left in the settings.
testing::AssertionResult inRange(const systemData& settings) {
    // Faults are gathered rather than returned at the first one, so a single failure message names
    // every setting that is out of range.
    std::vector<std::string> faults;
    const auto expect = [&](bool holds, std::string_view what) {
        if (!holds)
            faults.emplace_back(what);
    };
    // Both ends are included. A NaN makes each comparison false, so it counts as out of range
    // without a test of its own, and an infinity fails one of the two bounds.
    const auto between = [](float value, float least, float most) { return value >= least && value <= most; };
    expect(between(settings.musicVolume, 0, 1), "musicVolume");
    expect(between(settings.effectVolume, 0, 1), "effectVolume");
    expect(between(settings.mouseDragSpeed, 0.5f, 8), "mouseDragSpeed");
    expect(between(settings.UIScale, 0, 80), "UIScale");
    expect(between(settings.RenwuOffset, 0, 200), "RenwuOffset");
    expect(between(settings.MenuOffset, 0, 120), "MenuOffset");
    expect(settings.mouseClickEffect >= 1 && settings.mouseClickEffect <= 3, "mouseClickEffect");
    // The match is exact and case-sensitive: "month" passes, while "Month" and an empty string are
    // faults.
    const std::string_view intervals[]{"none", "month", "3month", "6month", "year"};
    expect(std::ranges::find(intervals, settings.autoSave) != std::end(intervals), "autoSave");
    expect(settings.saveIndexRecord >= -1 && settings.saveIndexRecord <= 20, "saveIndexRecord");
    expect(settings.language == "CN" || settings.language == "TC" || settings.language == "EN", "language");
    // A hotkey passes only if the table has its key with the very same value. The contains test
    // comes first because at() throws on a missing key.
    const auto isInTable = [](const auto& hotkey) {
        return HotkeyInitData::Dic.contains(hotkey.first) && HotkeyInitData::Dic.at(hotkey.first) == hotkey.second;
    };
    // The map itself must be present, but it may be partial: one matching entry passes, and so
    // does an empty map, since all_of holds for no elements.
    expect(settings.HotkeyDic && std::ranges::all_of(*settings.HotkeyDic, isInTable), "HotkeyDic");
    if (faults.empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "out of range: " << testing::PrintToString(faults);
}

/// Starts the game on a settings file, as a player who opens it does, with two slots beside it that must stay as
/// they are. On a desktop player, which skips the privacy notice that a damaged file may have forgotten.
class DamagedSettings : public PlayTest {
protected:
    DamagedSettings() : PlayTest({.platform = engine::Platform::Windows}) {
        game().date = 4321;
        // Slot 3 holds an encoded game and slot 7 plain text that is not one, so the comparison
        // covers a readable and an unreadable slot alike.
        storage::writeSlot(3, game());
        files::replace(storage::slotFile(7), "not a game");
        // The bytes are recorded in this order, and slotsUnchanged relies on it: index 0 is slot 3
        // and index 1 is slot 7.
        for (const int slot : {3, 7})
            slots.push_back(files::read(storage::slotFile(slot), maxSlotSize));
    }

    /// `readOnly` leaves the file where the game cannot write it anew.
    void bootOn(const std::string& settingsFile, bool readOnly = false) {
        files::replace(storage::settingsFile(), settingsFile);
        // A folder with a child takes the settings path plus ".new", so no file can be opened for
        // writing under that name, and a plain remove cannot clear it because it is not empty.
        if (readOnly)
            fs::create_directories((storage::settingsFile() += ".new") / "in the way");
        // The settings must be in place before the restart, since that is when the game takes them
        // up.
        player.restart();
        player.waitForScene("Cover");
    }

    bool slotsUnchanged() const {
        return files::read(storage::slotFile(3), maxSlotSize) == slots[0] &&
               files::read(storage::slotFile(7), maxSlotSize) == slots[1];
    }

    // Encodes default settings with the privacy notice accepted and the full hotkey table, so that
    // the change is what sets a file apart. The parameter is a plain function pointer, which means
    // the lambdas passed in cannot capture anything.
    static std::string encoded(void (*change)(systemData&)) {
        systemData settings;
        settings.Privacy = true;
        settings.HotkeyDic = HotkeyInitData::Dic;
        change(settings);
        return storage::encode(settings);
    }

    // The read limit for a slot, 16,777,216 bytes.
    static constexpr std::size_t maxSlotSize = 1 << 24;
    std::vector<std::string> slots;
};

TEST_F(DamagedSettings, TheWorstFilesLeaveATitleAndAHudInSightAndEveryValueInRange) {
    // One player and one pair of slots serve all five fixtures, so a slot harmed by an earlier
    // file would still show up in the later rounds.
    for (const char* name : {"nan-scale", "huge-scale", "absurd-volumes", "unknown-language", "bad-hotkeys"}) {
        SCOPED_TRACE(name);
        bootOn(files::read(fixtures / name, 1 << 16));
        EXPECT_TRUE(inRange(sysData));
        // Memory and disk are checked apart, because values mended only in memory would leave the
        // bad file to be met again at the next start.
        EXPECT_TRUE(inRange(storage::readSettings())) << "the repair is stored";
        EXPECT_TRUE(passesAudit(player));
        EXPECT_TRUE(player.canClick("StartButton"));

        play::startPreparedGame(player);
        EXPECT_TRUE(passesAudit(player));
        player.click("settingButton");
        player.click("graphButton");
        EXPECT_TRUE(passesAudit(player));
        EXPECT_TRUE(slotsUnchanged());
    }
}

TEST_F(DamagedSettings, APieceOfTheHudThatIsPutBackForgetsThatItWasMoved) {
    bootOn(files::read(fixtures / "nan-scale", 1 << 16));
    EXPECT_EQ(sysData.UIScale, 0);
    EXPECT_FALSE(sysData.HaveSetUIScale || sysData.HaveSetRenwuOffset || sysData.HaveSetMenuOffset);
    EXPECT_EQ(sysData.mouseDragSpeed, systemData::defaultDragSpeed);
}

TEST_F(DamagedSettings, ARepairThatCannotBeStoredIsToldOnTheTitle) {
    // The second argument blocks the write, so the values are mended in memory and the failure to
    // store them has to be reported.
    bootOn(files::read(fixtures / "huge-scale", 1 << 16), true);
    player.waitFor("noticeWindow//OKButton");
    EXPECT_EQ(player.text("noticeWindow/mainText"), "设置保存失败");
    player.click("noticeWindow//OKButton");
    EXPECT_TRUE(inRange(sysData));
    EXPECT_TRUE(player.canClick("StartButton"));
}

TEST_F(DamagedSettings, AnUnreadableFileIsKeptAsideAndTheResetIsToldOnce) {
    // The += operator appends to the file name without a separator. It returns a reference to the
    // temporary path, but the lambda's deduced return type is a value, so the path is copied out
    // in time.
    const auto aside = [](std::string_view suffix) { return fs::path(storage::settingsFile()) += suffix; };
    // English is chosen so that the later "CN" can only come from the defaults and not from
    // something salvaged out of the half file.
    const std::string english = encoded([](systemData& settings) { settings.language = "EN"; });
    const std::string cutShort = english.substr(0, english.size() / 2);
    bootOn(cutShort);
    player.waitFor("noticeWindow//OKButton");
    EXPECT_EQ(player.text("noticeWindow/mainText"), "设置已损坏，已恢复为默认设置");
    player.click("noticeWindow//OKButton");
    EXPECT_TRUE(player.canClick("StartButton"));
    EXPECT_EQ(files::read(aside(".damaged"), 1 << 16), cutShort);
    EXPECT_EQ(storage::readSettings().language, "CN") << "a fresh file in its place";

    // Restarts without bootOn, so this start uses the file the game itself wrote in place of the
    // damaged one.
    player.restart();
    player.waitForScene("Cover");
    // Time passes first, because a notice that opens a little late would otherwise go unseen by
    // the check for its absence.
    player.seconds(0.5f);
    EXPECT_FALSE(player.isShown("noticeWindow"));

    // One damaged earlier is not written over: here a game has taken the settings' place.
    const std::string wrongTypes = storage::encode(game());
    // These bytes are a sound encoding, but of another type, so they have to be refused for their
    // content and not for being cut short.
    bootOn(wrongTypes);
    player.waitFor("noticeWindow//OKButton");
    // The first copy must still hold the earlier half file, while the new one goes to
    // ".damaged-2".
    EXPECT_EQ(files::read(aside(".damaged"), 1 << 16), cutShort);
    EXPECT_EQ(files::read(aside(".damaged-2"), maxSlotSize), wrongTypes);
    EXPECT_TRUE(slotsUnchanged());
}

TEST_F(DamagedSettings, AnUnknownAutosaveIntervalSavesYearlyAgain) {
    // It stayed through every write of the settings, the game never saved itself, and the window ticked "Never".
    bootOn(encoded([](systemData& settings) { settings.autoSave = "JP"; }));
    EXPECT_EQ(storage::readSettings().autoSave, "year");
    play::startPreparedGame(player);
    player.click("settingButton");
    player.click("gameButton");
    // Gives the name of the sprite on a choice's tick mark, which is how the test tells a ticked
    // choice from an unticked one.
    const auto mark = [&](const char* choice) {
        return player.find(std::string("autoSave/") + choice + "/Mark").get<engine::Image>().sprite().name();
    };
    EXPECT_EQ(mark("year"), "Kit/check-on");
    EXPECT_EQ(mark("none"), "Kit/check-off");
}

TEST_F(DamagedSettings, ValuesThatTheControlsCanSetAreKept) {
    // Numbers sit on the very end of their allowed range, such as 80 for UIScale and 0.5 for
    // mouseDragSpeed, to catch a repair that treats an end as outside. The single hotkey must also
    // come back alone, not filled up from the table.
    bootOn(encoded([](systemData& settings) {
        settings.musicVolume = 0;
        settings.effectVolume = 1;
        settings.mouseDragSpeed = 0.5f;
        settings.UIScale = 80;
        settings.HaveSetUIScale = true;
        settings.RenwuOffset = 200;
        settings.MenuOffset = 120;
        settings.mouseClickEffect = 3;
        settings.saveIndexRecord = 20;
        settings.autoSave = "3month";
        settings.language = "TC";
        settings.HotkeyDic = StringMap{{"设置", "ESC"}};
    }));
    EXPECT_EQ(sysData.musicVolume, 0);
    EXPECT_EQ(sysData.effectVolume, 1);
    EXPECT_EQ(sysData.mouseDragSpeed, 0.5f);
    EXPECT_EQ(sysData.UIScale, 80);
    EXPECT_TRUE(sysData.HaveSetUIScale);
    EXPECT_EQ(sysData.RenwuOffset, 200);
    EXPECT_EQ(sysData.MenuOffset, 120);
    EXPECT_EQ(sysData.mouseClickEffect, 3);
    EXPECT_EQ(sysData.saveIndexRecord, 20);
    EXPECT_EQ(sysData.autoSave, "3month");
    EXPECT_EQ(sysData.language, "TC");
    EXPECT_EQ(sysData.HotkeyDic, (StringMap{{"设置", "ESC"}}));

    // The lower end of saveIndexRecord needs a second boot, since one file cannot hold both 20 and
    // -1.
    bootOn(encoded([](systemData& settings) { settings.saveIndexRecord = -1; }));
    EXPECT_EQ(sysData.saveIndexRecord, -1);
}

/// Hand-made values just past what a control reaches, and bits flipped or cut off anywhere in a sound file.
std::vector<std::string> corpus() {
    using Change = void (*)(systemData&);
    const Change handMade[]{
        [](systemData& s) { s.musicVolume = 1.0001f; },
        [](systemData& s) { s.effectVolume = -0.0001f; },
        [](systemData& s) { s.effectVolume = nan; },
        [](systemData& s) { s.mouseDragSpeed = 0.49f; },
        [](systemData& s) { s.mouseDragSpeed = -infinity; },
        [](systemData& s) { s.UIScale = 80.5f; },
        [](systemData& s) { s.UIScale = -1; },
        [](systemData& s) { s.RenwuOffset = 201; },
        [](systemData& s) { s.MenuOffset = infinity; },
        [](systemData& s) { s.mouseClickEffect = 0; },
        [](systemData& s) { s.mouseClickEffect = std::numeric_limits<int>::min(); },
        [](systemData& s) { s.saveIndexRecord = 21; },
        [](systemData& s) { s.saveIndexRecord = -2; },
        [](systemData& s) { s.language = ""; },
        [](systemData& s) { s.language = "cn"; },
        [](systemData& s) { s.language = std::string(5000, 'E'); },
        // Autosave was off without a word, and the game settings window ticked "Never".
        [](systemData& s) { s.autoSave = "JP"; },
        [](systemData& s) { s.autoSave = ""; },
        [](systemData& s) { s.autoSave = "Month"; },
        [](systemData& s) { s.autoSave = std::string(3'000'000, 'E'); },
        [](systemData& s) {
            s.HotkeyDic = StringMap{{"镜头向上", ""}};
        },
        [](systemData& s) {
            s.HotkeyDic = StringMap{{"", "W"}};
        },
    };
    std::vector<std::string> files;
    // Each change is made to fresh settings, so a hand-made file has one wrong value and a failure
    // points to it.
    for (const Change change : handMade) {
        systemData settings;
        settings.Privacy = true;
        change(settings);
        files.push_back(storage::encode(settings));
    }

    systemData moved;
    moved.Privacy = moved.HaveSetUIScale = true;
    moved.UIScale = 40;
    moved.musicVolume = 0.75f;
    moved.language = "EN";
    moved.HotkeyDic = HotkeyInitData::Dic;
    const std::string sound = storage::encode(moved);
    // The step is odd, so the flipped bit (at % 8) runs through all eight positions: offsets 0,
    // 23, 46 and 69 flip bits 0, 7, 6 and 5.
    constexpr std::size_t step = 23;
    for (std::size_t at = 0; at < sound.size(); at += step) {
        std::string flipped = sound;
        flipped[at] = static_cast<char>(flipped[at] ^ (1 << (at % 8)));
        files.push_back(flipped);
        // Keeps the bytes before the offset, so the first round adds an empty file and the second
        // one of 23 bytes.
        files.push_back(sound.substr(0, at));
    }
    return files;
}

TEST_F(DamagedSettings, NoDamagedOrHandMadeFileLeavesASettingOutOfRangeOrTouchesASlot) {
    const std::vector<std::string> files = corpus();
    for (std::size_t i = 0; i < files.size(); ++i) {
        // The index tells which file failed. The 22 hand-made ones are 0 to 21; after them even
        // numbers are flips and odd ones are cuts, at offset (i - 22) / 2 * 23 in whole division.
        // Index 25 is thus the cut at 23.
        SCOPED_TRACE(i);
        bootOn(files[i]);
        ASSERT_TRUE(inRange(sysData));
        ASSERT_NO_THROW(storage::readSettings());
        // Where a notice is up it is dismissed first, and the title must then be usable.
        if (player.isShown("noticeWindow"))
            player.click("noticeWindow//OKButton");
        ASSERT_TRUE(player.canClick("StartButton"));
        ASSERT_TRUE(slotsUnchanged());
    }
}

} // namespace

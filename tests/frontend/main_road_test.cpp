/*
 * Plays the front end the way a player does, from the privacy notice and the title through the
 * naming of the founder to saving, loading and continuing. The fixtures bring the player to a
 * starting point: FirstStart before the notice is accepted, Naming on the naming form, Saving
 * inside a running game. From there the tests click, wait for the scene that must follow, and
 * compare what is shown with what game() and the slot files hold. What has to outlive
 * player.restart() goes through the slot files and the settings file, so a test writes there
 * first, restarts, waits for Cover and only then goes on.
 */
#include "core/rules/lookups.h"
#include "core/rules/people_data.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/records/branch.h"
#include "core/state/records/city.h"
#include "core/state/records/side_message.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "core/state/state_json.h"
#include "engine/platform/analytics.h"
#include "engine/platform/input.h"
#include "engine/render/pictures.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/inspect.h"
#include "formats/files/whole_file.h"
#include "frontend/saves/game_manager.h"
#include "frontend/saves/slots.h"
#include "people/rules/living_family.h"
#include "support/family.h"
#include "support/firms.h"
#include "support/hostile_saves.h"
#include "support/in_game_test.h"

#include <chrono>
#include <fstream>
#include <functional>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// How many times as long as a release build this one takes: the sanitizers' build is not optimised and checks every
/// access to memory.
#ifdef __SANITIZE_ADDRESS__
constexpr double slowness = 10;
#else
// The factor on those time limits that allow for a slower build: 0.15 * slowness is 0.15 s here
// and 1.5 s under the sanitizer.
constexpr double slowness = 1;
#endif

// The index in the brackets is the slot number itself, so the rows must stand in slot order,
// counted from 0. The same path serves the lists of the title and those of the running game.
std::string slotRow(int slot) {
    return "SaveDataWindow//Content/*[" + std::to_string(slot) + "]";
}

// With the privacy notice not yet accepted the game opens in the Privacy scene, where the other
// fixtures start out from Cover.
class FirstStart : public PlayTest {
protected:
    FirstStart() : PlayTest({.language = "EN", .privacyAccepted = false}) {}
};

TEST_F(FirstStart, LeadsFromTheSplashToAFounderOnTheMap) {
    player.waitForScene("Privacy");
    player.frames(5);
    player.clickCaption("Agree");
    player.waitForScene("Cover");
    EXPECT_TRUE(engine::analytics().consents().at("pipl"));

    player.clickCaption("New Game");
    player.waitForScene("GameScene");
    EXPECT_EQ(play::readDialogue(player).size(), 3);
    player.click("femaleButton");
    player.click("shaizi");
    player.click("switchButton");
    // What shaizi and switchButton leave in the field is not known beforehand, so it is read here,
    // before OK closes the form, and compared with the founder's record below.
    const std::string surname = player.text("inputField1");
    player.click("okButton");
    play::readDialogue(player);
    player.click("leftArrow");
    // A single step to the left has to land on the end of the range, not before its start.
    EXPECT_EQ(player.text("indexLabel"), "10/10");
    player.click("okButton");

    const Record founder = dataToolClass::returnBossData();
    EXPECT_EQ(founder.get(person::nameA), surname);
    EXPECT_EQ(GetPeopleData::Age(founder), 16);
    EXPECT_THAT(GlobalFamilyClass::aliveFamilyData(), ElementsAre(founder));
    EXPECT_EQ(game().familySkillData.at("zhihui"), 1);
    EXPECT_EQ(game().money, 10'000);
    // Time must not run before the player starts it: the new game waits, paused, on its first day.
    EXPECT_TRUE(game().gamePause && game().date == 1);
    EXPECT_TRUE(dataToolClass::findCityData("longchuan").get(city::allowBuy));
    EXPECT_TRUE(player.isShown("headerLeft/profile/face"));
    EXPECT_FALSE(player.isShown("profileCover"));
}

TEST_F(FirstStart, TheNoticeSpeaksTheSystemsLanguageUntilAnotherIsChosen) {
    using enum engine::SystemLanguage;
    // No language is clicked between the passes. The settings already hold CN after the first one,
    // and the second must still turn to TC: a language taken from the system does not count as a
    // choice and gives way to the next.
    for (const auto& [system, language] :
         {std::pair{simplifiedChinese, "CN"}, {traditionalChinese, "TC"}, {other, "EN"}}) {
        engine::setSystemLanguage(system);
        player.restart();
        player.waitForScene("Privacy");
        player.frames(5);
        EXPECT_EQ(storage::readSettings().language, language);
    }
    EXPECT_TRUE(sees(player, "Agree"));
    // The last pass left the notice in English; a click on TC must change its text at once,
    // without a restart.
    player.click("TC");
    EXPECT_TRUE(sees(player, "隱私"));
}

TEST_F(FirstStart, KeepsTheLanguagesInPlaceWhileOneIsChosen) {
    player.waitForScene("Privacy");
    player.seconds(0.5f);
    // Dereferences the area, so the toggle must be on the screen when this is called.
    const auto placeOf = [&](const char* language) { return *engine::screenArea(player.find(language)); };
    // Measured once, before anything is chosen. The clicks below aim at these points and not at
    // the toggles found anew, so a toggle that wandered off would be missed.
    const std::map<std::string, engine::Rect> places{
        {"CN", placeOf("CN")}, {"TC", placeOf("TC")}, {"EN", placeOf("EN")}};
    // CN comes twice, so that it is also chosen on the way back from EN.
    for (const char* language : {"CN", "TC", "EN", "CN"}) {
        player.clickAt(places.at(language).centre());
        player.seconds(0.5f);
        EXPECT_EQ(storage::readSettings().language, language);
        for (const auto& [toggle, place] : places) {
            const engine::Rect now = placeOf(toggle.c_str());
            EXPECT_FLOAT_EQ(now.x, place.x) << toggle << " after choosing " << language;
            EXPECT_FLOAT_EQ(now.y, place.y) << toggle << " after choosing " << language;
        }
    }
}

class Naming : public PlayTest {
protected:
    // Walks from the title through the opening dialogue, so that a test begins with the naming
    // form open. Fixtures that pass options of their own replace the defaults whole, the platform
    // included.
    explicit Naming(PlayerOptions options = {.language = "TC", .platform = engine::Platform::Windows})
        : PlayTest(std::move(options)) {
        player.waitForScene("Cover");
        player.click("StartButton");
        player.waitForScene("GameScene");
        play::readDialogue(player);
    }

    // Returns the texts of the alerts that answered, already closed. An empty list means that the
    // names were taken and the dialogue goes on; after a refusal the form stays open and submit
    // can be called again.
    std::vector<std::string> submit(const char* surname, const char* givenName) {
        player.fillIn("inputField1", surname);
        player.fillIn("inputField2", givenName);
        player.click("okButton");
        return play::closeAlerts(player);
    }
};

class NamingInEnglish : public Naming {
protected:
    NamingInEnglish() : Naming({.language = "EN"}) {}
};

TEST_F(Naming, RefusesWhatIsEmptyOrNotChineseAndNeverSplitsACharacter) {
    const std::string givenName = player.text("inputField2");
    // Hides the fixture's submit to vary the surname alone, which is why the call inside has to be
    // qualified.
    const auto submit = [&](const char* surname) { return Naming::submit(surname, givenName.c_str()); };
    EXPECT_THAT(submit(""), ElementsAre(trans("不能为空")));
    EXPECT_THAT(submit("Li"), ElementsAre(trans("只能输入中文")));
    // The second character is U+20000, which takes a surrogate pair in UTF-16. It must go as a
    // whole: no alert comes, and 沈 alone is stored, with no half of a character behind it.
    EXPECT_THAT(submit("沈𠀀"), ElementsAre());
    EXPECT_THAT(play::readDialogue(player).front(), testing::StartsWith("沈"));
    player.click("okButton");
    EXPECT_EQ(game().familyNameA, "沈");
}

TEST_F(Naming, BothNamesAtTheirLengthShowAtTheSizeOfTheirType) {
    // Ten characters in each field, the most a field keeps, so nothing may be cut when Enter ends
    // the typing.
    player.fillIn("inputField1", "司馬歐陽諸葛夏侯尉遲");
    player.fillIn("inputField2", "長孫宇文慕容東方皇甫");
    player.key("enter");
    EXPECT_EQ(player.text("inputField2"), "長孫宇文慕容東方皇甫");
    EXPECT_TRUE(passesAudit(player));
}

TEST_F(NamingInEnglish, TakesOnlyPlainTextThatTheTypefaceDraws) {
    // Plain spaces, wide and zero-width blanks, an emoji with a direction mark, and letters of
    // other scripts with a control character: nothing that can be drawn is left of any of them, so
    // each counts as empty.
    for (const char* blank : {"   ", "\u3000\u200B\u200D", "\U0001F600\u202E", "\u05E9\u0627\x01"})
        EXPECT_THAT(submit("Li", blank), ElementsAre(trans("不能为空"))) << blank;

    // The surname loses its angle brackets but keeps the letters between them, which gives bx/b.
    // The given name loses the leading blank, the asterisks, the emoji and the direction mark,
    // while the combining accent stays on its e.
    EXPECT_THAT(submit("<b>x</b>", " *n*nBo\U0001F600\u202Ee\u0301"), ElementsAre());
    const std::vector<std::string> lines = play::readDialogue(player);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "nnBoe\u0301 bx/b，" + trans("不错的名字"));
    player.click("okButton");
    const Record founder = dataToolClass::returnBossData();
    EXPECT_EQ(founder.get(person::nameA), "bx/b");
    EXPECT_EQ(founder.get(person::nameB), "nnBoe\u0301");
    EXPECT_EQ(player.text("nameBg/left"), "nnBoe\u0301 bx/b");
    EXPECT_TRUE(passesAudit(player));
}

// One case: the language of the game, the two names as typed, and the single text that the windows
// must make of them.
struct TypedName {
    std::string language;
    std::string surname;
    std::string givenName;
    std::string shown; ///< In English the given name first and a blank between; in Chinese the two run together.
    engine::screen::Resolution size{1920, 1080};
};

class NamesAsShown : public Naming, public testing::WithParamInterface<TypedName> {
protected:
    // GetParam() can be used here because GoogleTest sets the parameter before it constructs the
    // fixture.
    NamesAsShown() : Naming({.language = GetParam().language, .size = GetParam().size}) {}
};

TEST_P(NamesAsShown, TheFounderIsNamedAsEveryWindowNamesAPersonAndStoredAsTyped) {
    const TypedName& typed = GetParam();
    EXPECT_THAT(submit(typed.surname.c_str(), typed.givenName.c_str()), ElementsAre());
    EXPECT_TRUE(passesAudit(player, {typed.surname, typed.givenName}));
    const std::vector<std::string> lines = play::readDialogue(player);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), typed.shown + "，" + trans("不错的名字"));
    player.click("bronWindow/okButton");
    player.click("closeTutorialButton");

    EXPECT_EQ(player.text("headerLeft/nameBg/left"), typed.shown);
    EXPECT_TRUE(passesAudit(player, {typed.surname, typed.givenName}));
    player.click("teamButton");
    // The number is the founder's age, so the first case reads "Yunzhou Shen(16)".
    EXPECT_EQ(player.text("teamWindow//Leader/Text"), typed.shown + "(16)");
    player.click("Leader/Text");
    EXPECT_TRUE(sees(player, typed.shown + "(16)"));

    const Record founder = dataToolClass::returnBossData();
    EXPECT_EQ(founder.get(person::nameA), typed.surname);
    EXPECT_EQ(founder.get(person::nameB), typed.givenName);
    EXPECT_EQ(game().familyNameA, typed.surname);
    // bossName puts the surname first with no blank, whatever the language: "ShenYunzhou" is
    // stored where "Yunzhou Shen" is shown.
    EXPECT_EQ(game().bossName, typed.surname + typed.givenName);
}

// The language of the game decides the order, not the script of the name: 欧阳 and Lei give "Lei 欧阳"
// in English, while 歐陽 and Li run together as "歐陽Li" in Chinese. The longest name is tried at the
// smaller window size.
INSTANTIATE_TEST_SUITE_P(
    Languages, NamesAsShown,
    testing::Values(TypedName{"EN", "Shen", "Yunzhou", "Yunzhou Shen"}, TypedName{"EN", "欧阳", "Lei", "Lei 欧阳"},
                    TypedName{"EN", "Smith", "雷", "雷 Smith"},
                    TypedName{"EN", "Wolfenbach", "Maximilian", "Maximilian Wolfenbach", {1280, 720}},
                    TypedName{"CN", "欧阳", "雷", "欧阳雷"}, TypedName{"TC", "歐陽", "Li", "歐陽Li"}));

TEST_F(Naming, AGameSavedBeforeItsFounderIsNamedContinuesToTheNaming) {
    // No button saves before the founder is named, but what the save service writes here is a game that has not begun,
    // and not a damaged one.
    GameManager::SaveGame(1);
    player.restart();
    player.waitForScene("Cover");
    // This is the picture of a button that can be pressed; a slot that cannot be read would show
    // coverButtonGray instead.
    EXPECT_EQ(player.find("ResumeButton").get<engine::Image>().sprite().name(), "Image/cover/coverButton");
    player.click("ResumeButton");
    player.waitForScene("GameScene");
    play::readDialogue(player);
    EXPECT_THAT(submit("沈", "云舟"), ElementsAre());
    play::readDialogue(player);
    player.click("bronWindow/okButton");

    // A single family member shows that the second visit to the naming made one founder and did
    // not add to something already saved.
    EXPECT_TRUE(game().initName);
    EXPECT_EQ(game().familyData.size(), 1U);
    EXPECT_EQ(game().money, 10'000);
}

TEST_F(NamingInEnglish, CutsANameOnWholeLetters) {
    // The accent is a code point of its own: the é is the tenth letter but takes up code points 10
    // and 11. A cut after ten would part the two, so the whole letter goes and nine remain.
    player.fillIn("inputField2", "Bartholome\u0301w");
    player.key("enter");
    EXPECT_EQ(player.text("inputField2"), "Bartholom");
}

TEST_F(NamingInEnglish, TypingStopsWhereTheNameIsCutAndTheFieldsStayAsTheyWere) {
    // Takes the areas of the two fields, of the shaizi button and of their parents, so that a
    // change of size in the surroundings shows as well.
    const auto looks = [&] {
        std::vector<engine::Rect> areas;
        for (const char* path : {"inputField1", "inputField2", "shaizi"})
            for (const engine::Object part : {player.find(path), player.find(path).parent()})
                areas.push_back(*engine::screenArea(part));
        return areas;
    };
    // Gives the form time to come to rest, or the areas measured next could still be moving.
    player.seconds(1);
    const std::vector<engine::Rect> before = looks();
    // Emptied first, so that the letters typed below are counted from nothing: of 54 just ten may
    // stay.
    player.fillIn("inputField2", "");
    for (int typed = 0; typed < 54; ++typed)
        player.type("W");
    EXPECT_EQ(player.text("inputField2"), "WWWWWWWWWW");
    EXPECT_EQ(looks(), before);
    EXPECT_TRUE(passesAudit(player));
    // An input method's word shows where it fits, and the field keeps its size for it too.
    engine::input::post(engine::input::Composition{"zhao'cai'jin'bao", 16});
    // The composition is only posted above; a frame has to pass before the field shows it.
    player.frames();
    EXPECT_THAT(player.text("inputField2/Text"), testing::StartsWith("WWWWWWWWWW"));
    EXPECT_EQ(looks(), before);
    EXPECT_TRUE(passesAudit(player));
    // An empty composition ends the input method's word without confirming it, so none of it may
    // be left in the name.
    engine::input::post(engine::input::Composition{});
    player.key("enter");
    EXPECT_EQ(player.text("inputField2"), "WWWWWWWWWW");
}

using Title = PlayTest;

TEST_F(Title, RestoresEveryCaptionAfterATourOfTheLanguagesAndRemembersTheChoice) {
    player.waitForScene("Cover");
    // Taken before any choice, to be compared as a whole once the tour is back at CN: a caption
    // that stayed in English or in traditional characters would differ.
    const auto simplified = player.texts();
    const auto choose = [&](const char* language) {
        player.click("LanguageButton");
        player.click(language);
        player.click("LanguageWindow//closeButton");
    };
    choose("EN");
    EXPECT_TRUE(passesAudit(player));
    choose("TC");
    EXPECT_TRUE(sees(player, "開始新遊戲"));
    choose("CN");
    EXPECT_EQ(player.texts(), simplified);

    // The restart is made in a language other than the one the test began with, since the first
    // one could come back without having been remembered.
    choose("EN");
    player.restart();
    player.waitForText("New Game");
}

TEST_F(Title, LetsGoOfItsPicturesOnceAGameBeginsAndTakesThemUpAgainWhenItIsBack) {
    const engine::Sprite background("Image/cover/title");
    // The file is not looked at. Taking a screenshot makes the frame be drawn, and what is held in
    // memory follows from what is drawn.
    const auto paint = [&] { player.screenshot(engine::dataFolder() / "shot.png"); };
    player.waitForScene("Cover");
    paint();
    EXPECT_THAT(engine::pictures::heldLevels(background), testing::ElementsAre(0));

    player.click("StartButton");
    player.waitForScene("GameScene");
    paint();
    // The game scene does not draw the title's background, so after its first painting no level of
    // that picture may be held.
    EXPECT_THAT(engine::pictures::heldLevels(background), testing::IsEmpty());

    player.restart();
    player.waitForScene("Cover");
    paint();
    EXPECT_THAT(engine::pictures::heldLevels(background), testing::ElementsAre(0));
}

TEST_F(Title, ASlotThatCannotBeDeletedSaysSoAndClosesTheQuestion) {
    // A folder stands where the slot's file would be, with another folder inside it, and removing
    // a folder that is not empty fails.
    std::filesystem::create_directories(storage::slotFile(4) / "in the way");
    player.waitForScene("Cover");
    player.click("LoadButton");
    player.click(slotRow(4));
    player.click("deleteButton");
    player.click("comfirmWindow//OKButton");

    EXPECT_FALSE(player.isShown("comfirmWindow"));
    player.waitFor("noticeWindow//OKButton");
    EXPECT_EQ(player.text("noticeWindow/mainText"), "删除失败");
    player.click("noticeWindow//OKButton");
    // The failed attempt must leave what is there untouched and the button usable, so that the
    // player can try again.
    EXPECT_TRUE(std::filesystem::exists(storage::slotFile(4) / "in the way"));
    EXPECT_TRUE(player.canClick("deleteButton"));
}

class Saving : public InGameTest {
protected:
    explicit Saving(PlayerOptions options = {}) : InGameTest(std::move(options)) {}

    // The menu is opened only when it is not up already, so this works from the map as well as
    // after an earlier save that left the menu open.
    void openSlots(const char* button) {
        if (!player.isShown("settingWindow"))
            player.click("settingButton");
        player.click(std::string("ButtonList/") + button);
    }

    // The slot must be empty, as no overwrite question is answered here. The step back at the end
    // closes the slot list but not the menu under it; a test that looks at the map takes one more.
    void saveInto(int slot) {
        openSlots("saveButton");
        player.click(slotRow(slot));
        player.click("saveDataInfo/saveButton");
        EXPECT_EQ(closeAlerts(), std::vector<std::string>{trans("游戏已保存至存档{Number}", {{"Number", slot}})});
        player.back();
    }

    // Chooses no slot: ResumeButton opens the one used last, so a test saves right before it calls
    // this.
    void continueAfterRestart() {
        player.restart();
        player.waitForScene("Cover");
        player.click("ResumeButton");
        player.waitForScene("GameScene");
    }
};

TEST_F(Saving, ContinueBringsBackTheSameGame) {
    // Some days have to pass first, or a fresh game would look the same as the one restored. The
    // pause then keeps the date from moving on before the save.
    player.click("HighSpeed");
    player.seconds(8);
    player.click("PauseButton");
    saveInto(5);
    const int date = game().date;
    // Compared as JSON text, so that a difference anywhere in the family or the cities shows, not
    // just in chosen fields.
    const std::string family = fieldToJson(game(), "familyData");
    const std::string cities = fieldToJson(game(), "cityData");

    continueAfterRestart();
    EXPECT_EQ(game().date, date);
    EXPECT_EQ(fieldToJson(game(), "familyData"), family);
    EXPECT_EQ(fieldToJson(game(), "cityData"), cities);
}

TEST_F(Saving, ALoadPassesThroughTheTitleOnceAndANewGameKeepsNothingOfTheOld) {
    game().money = 777;
    saveInto(4);
    // Memory now disagrees with the slot, so the 777 found after the load can have come only from
    // the file.
    game().money = 1;
    openSlots("loadButton");
    player.click(slotRow(4));
    player.click("saveDataInfo/loadButton");
    player.click("OKButton");
    player.waitForScene("GameScene");
    EXPECT_EQ(game().money, 777);

    player.click("settingButton");
    player.click("restartButton");
    // Waits a fixed time and not for the scene: a load left over from before would carry the game
    // on from the title, and Cover must still be there after twelve seconds.
    player.seconds(12);
    EXPECT_EQ(engine::sceneName(), "Cover");
    play::newGame(player, "puan");
    EXPECT_EQ(game().money, 10'000);
    EXPECT_EQ(game().familyData.size(), 1);
    EXPECT_EQ(game().arriveCityTimesRecord.size(), 1);
    EXPECT_FALSE(sees(player, trans("保存成功")));
}

TEST_F(Saving, AGameLeftOnTheRoadLeavesNoJourneyOrFestivalToTheNext) {
    game().holidayProtect = 901;
    player.tap("guilin");
    player.seconds(0.3f);
    player.tap("MoveButton");
    player.waitFor("alertWindow");
    closeAlerts();
    // The journey must be under way, with its remaining time shown, before the game is left;
    // otherwise there would be nothing to carry over.
    player.waitForText("还有");
    player.seconds(0.2f);
    player.click("settingButton");
    player.click("titleButton");
    player.waitForScene("Cover");

    // Begun without a restart of the program, so that anything the session still holds of the old
    // journey would reach this game.
    play::newGame(player, "puan");
    player.seconds(0.2f);
    player.click("NormalSpeed");
    // The clock has to run for a while, since a leftover journey would move the player only as
    // time passes.
    player.seconds(2);
    EXPECT_GT(game().date, 1);
    EXPECT_EQ(game().playerInCity, "puan");
    EXPECT_EQ(player.find("bigMap/player").position(), player.find("cityFatherNode/puan").position());
    EXPECT_FALSE(player.sees("还有"));
    EXPECT_FALSE(player.isShown("holidayBg"));
}

TEST_F(Saving, EveryGameOfTheRunLogsItsOwnNewsOfTheMonth) {
    const auto hasNews = [&](const std::string& news) {
        player.frames(2);
        return sees(player, news);
    };
    saveInto(4);
    openSlots("loadButton");
    player.click(slotRow(4));
    player.click("saveDataInfo/loadButton");
    player.click("OKButton");
    player.waitForScene("GameScene");
    // The message about the save to slot 4 belongs to the game before the load and may not appear
    // in the loaded one, which must still log a message of its own for the save to slot 5.
    EXPECT_FALSE(hasNews(trans("保存成功")));
    saveInto(5);
    player.back();
    EXPECT_TRUE(hasNews(trans("保存成功")));

    // Two new games in one run: if the opening news were remembered as already told, the second
    // would begin without it.
    for (const char* home : {"puan", "lingling"}) {
        player.click("settingButton");
        player.click("titleButton");
        player.waitForScene("Cover");
        play::newGame(player, home);
        EXPECT_TRUE(hasNews(trans("开始你伟大的贸易之旅吧！"))) << home;
    }
}

TEST_F(Saving, ALoadedGameCountsOnlyTheTimePlayedSinceItsLoad) {
    const auto quickSave = [&] {
        player.click("settingButton");
        player.click("QuickSave");
        closeAlerts();
        player.back();
    };
    const std::vector<std::pair<std::string_view, std::function<void()>>> ways{
        {"the game's load",
         [&] {
             openSlots("loadButton");
             // The quick save has just set saveIndex, so this is the row of the slot it wrote.
             player.click(slotRow(session().front.lasting.saveIndex));
             player.click("saveDataInfo/loadButton");
             player.click("OKButton");
             player.waitForScene("GameScene");
         }},
        {"continue", [&] { continueAfterRestart(); }},
    };
    for (const auto& [way, enter] : ways) {
        SCOPED_TRACE(way);
        quickSave();
        // Read after the quick save, so that it matches the time stored in the slot which is then
        // loaded.
        const engine::Ticks before = game().playTime;
        enter();
        player.seconds(60);
        quickSave();
        EXPECT_GE(game().playTime - before, 60 * engine::ticksPerSecond);
        // The ten seconds to spare take up the way into the game and the clicks of the second
        // quick save.
        EXPECT_LT(game().playTime - before, 70 * engine::ticksPerSecond);
    }
}

TEST_F(Saving, QuickSaveTakesAFreeSlotAndAsksWhenThereIsNone) {
    GameManager::SaveGame(0);
    player.click("settingButton");
    player.click("QuickSave");
    closeAlerts();
    // The caption now says that slot 1 will be overwritten: the quick save took the free slot and
    // goes on using it.
    EXPECT_EQ(player.text("QuickSaveText"), "将覆盖存档1");

    for (int slot = 2; slot < storage::slotCount; ++slot)
        GameManager::SaveGame(slot);
    // Without this the quick save would go into slot 1 again, the game's own. With no slot
    // remembered and none free, it has to open the list and let the player choose.
    session().front.lasting.saveIndex = storage::noSlot;
    player.click("QuickSave");
    EXPECT_TRUE(player.isShown("SaveDataWindow"));
}

TEST_F(Saving, AQuickSaveNeverGoesWhereTheAutosaveWrites) {
    player.click("settingButton");
    EXPECT_EQ(player.text("QuickSaveText"), "将保存至存档1");
    player.click("QuickSave");
    EXPECT_EQ(closeAlerts(), std::vector<std::string>{trans("游戏已保存至存档{Number}", {{"Number", 1}})});
    EXPECT_FALSE(storage::slotExists(storage::autosaveSlot));
    EXPECT_TRUE(storage::slotExists(1));
    player.back();
    player.frames(2);
    EXPECT_TRUE(sees(player, trans("保存成功")));

    // A game continued from the autosave is quick-saved beside it, and from then on into that slot.
    GameManager::SaveGame(storage::autosaveSlot);
    openSlots("loadButton");
    player.click(slotRow(storage::autosaveSlot));
    player.click("saveDataInfo/loadButton");
    player.click("OKButton");
    player.waitForScene("GameScene");
    // Read after the load and before the quick save, to show below that not a byte of the autosave
    // changes.
    const std::string autosave = files::read(storage::slotFile(storage::autosaveSlot), std::size_t{1} << 24);
    player.click("settingButton");
    // Slot 1 is taken and the autosave's slot is passed over as a target, which makes 2 the next
    // free one.
    EXPECT_EQ(player.text("QuickSaveText"), "将保存至存档2");
    player.click("QuickSave");
    closeAlerts();
    EXPECT_EQ(player.text("QuickSaveText"), "将覆盖存档2");
    EXPECT_TRUE(storage::slotExists(2));
    EXPECT_EQ(files::read(storage::slotFile(storage::autosaveSlot), std::size_t{1} << 24), autosave);
}

TEST_F(Saving, ADamagedSlotAndNoisySettingsHarmNothingElse) {
    saveInto(2);
    saveInto(3);
    // Cut short, the file still exists but no longer holds a whole save, so its row must say
    // damaged and not empty.
    std::filesystem::resize_file(storage::slotFile(2), 5000);
    std::ofstream(storage::settingsFile()) << "noise";
    player.restart();
    player.waitForScene("Cover");
    // The notice comes from the noise in the settings: a damaged slot alone brings none, as
    // ADamagedLastSlotGreysContinueAndLeavesTheFile checks.
    player.click("noticeWindow//OKButton");
    player.click("LoadButton");

    player.click(slotRow(2));
    EXPECT_THAT(player.text(slotRow(2)), HasSubstr("存档已损坏"));
    // A damaged slot offers no way to load it, only to delete it, after which its row counts as
    // empty.
    EXPECT_FALSE(player.isShown("okButton"));
    player.click("deleteButton");
    player.click("OKButton");
    EXPECT_THAT(player.text(slotRow(2)), HasSubstr("空存档"));

    player.click(slotRow(3));
    player.click("okButton");
    // Once a load has been confirmed the list no longer takes clicks, so a second slot cannot be
    // chosen while the first is on its way.
    EXPECT_FALSE(player.canClick(slotRow(1)));
    player.waitForScene("GameScene");
    EXPECT_TRUE(game().initName);
}

TEST_F(Saving, HostileSlotsAreListedAsDamagedAtOnce) {
    // A class of millions of members, beside the small hostile files that are kept.
    files::replace(storage::slotFile(1), hostile::hugeMemberCount(6'000'000));
    // Raised before each copy, so the fixture files fill the slots from 2 on and lastSlot ends as
    // the last slot in use.
    int lastSlot = 1;
    for (const auto& file : std::filesystem::directory_iterator("tests/frontend/fixtures/damaged-saves"))
        std::filesystem::copy_file(file.path(), storage::slotFile(++lastSlot));
    // Times the click together with the frames it waits for, so the reading of the slots behind
    // the list is included.
    const auto secondsToOpen = [&](const std::function<void()>& open) {
        const auto start = std::chrono::steady_clock::now();
        open();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const auto expectAllDamaged = [&] {
        for (int slot = 1; slot <= lastSlot; ++slot)
            EXPECT_THAT(player.text(slotRow(slot)), HasSubstr("存档已损坏")) << slot;
    };

    EXPECT_LT(secondsToOpen([&] { openSlots("saveButton"); }), 1);
    expectAllDamaged();
    // The title's list is timed in a fresh start, so it cannot profit from what the game's list
    // has read.
    player.restart();
    player.waitForScene("Cover");
    EXPECT_LT(secondsToOpen([&] { player.click("LoadButton"); }), 1);
    expectAllDamaged();
}

TEST_F(Saving, ADamagedLastSlotGreysContinueAndLeavesTheFile) {
    saveInto(2);
    std::filesystem::resize_file(storage::slotFile(2), 5000);
    player.restart();
    player.waitForScene("Cover");
    EXPECT_EQ(player.find("ResumeButton").get<engine::Image>().sprite().name(), "Image/cover/coverButtonGray");
    // The harness itself refuses to click a disabled button and throws, and that refusal is what
    // is expected here.
    EXPECT_THAT([&] { player.click("ResumeButton"); },
                testing::ThrowsMessage<play::Failure>(HasSubstr("it is disabled")));
    player.seconds(8);
    EXPECT_EQ(engine::sceneName(), "Cover");
    EXPECT_FALSE(player.isShown("noticeWindow"));
    // The damaged slot is not kept as the game's own, and its file keeps its 5000 bytes: nothing
    // is repaired, replaced or deleted without the player.
    EXPECT_EQ(session().front.lasting.saveIndex, storage::noSlot);
    EXPECT_EQ(std::filesystem::file_size(storage::slotFile(2)), 5000);
    player.click("LoadButton");
    EXPECT_THAT(player.text(slotRow(2)), HasSubstr("存档已损坏"));
}

TEST_F(Saving, TheNamesOfAnOlderSaveComeInAsPlainText) {
    // A Record is a handle: setting a field through this constant copy changes the founder in
    // game(), which is what gets saved.
    const Record head = dataToolClass::returnBossData();
    head.set(person::nameA, "<b>沈").set(person::nameB, "*n云\u202E");
    game().bossName = "<b>沈*n云\u202E";
    game().familyNameA = "<b>沈";
    const Record clerk = hireClerk(10).set(person::nameB, "</color>\u200B文\U0001F600");
    // Only blanks at the end of this one change, so it is looked for in the texts whole, and "Wei Zhang" is left alone.
    hireClerk(10).set(person::nameA, "Li").set(person::nameB, "Wei ");
    giveBranch("zangke");
    game().selfFirm = "<color=red>  Tea*n\U0001F600 Firm";
    // Texts that were composed with the names keep the game's own tags, and lose those of the names.
    game().familyDashijiRecord.push_back("Wei  Li met <b>Wei Zhang</b>");
    // The outer bold tags are the game's own, the inner one is part of the surname. On loading the
    // name becomes b沈n云 inside the outer pair, which stays.
    game().familyDashijiRecord.push_back("<b><b>沈*n云\u202E</b>成为第一代家主");
    game().sideWindowListNew.push_back(Record()
                                           .set(sideMessage::date, 1)
                                           .set(sideMessage::message, "<b>沈 *n云\u202E 的商号")
                                           .set(sideMessage::TargetCity, ""));
    saveInto(5);

    continueAfterRestart();
    const Record founder = dataToolClass::returnBossData();
    EXPECT_EQ(founder.get(person::nameA), "b沈");
    EXPECT_EQ(founder.get(person::nameB), "n云");
    EXPECT_EQ(game().bossName, "b沈n云");
    EXPECT_EQ(game().familyNameA, "b沈");
    EXPECT_EQ(FindClass::FindPeopleWithID(clerk.get(person::ID)).get(person::nameB), "/color文");
    // Only the brackets, the asterisk and the emoji go; the two blanks inside the firm's name are
    // kept.
    EXPECT_EQ(game().selfFirm, "color=red  Tean Firm");
    EXPECT_EQ(player.text("nameBg/left"), "b沈n云");
    const StringList& chronicle = game().familyDashijiRecord;
    ASSERT_GE(chronicle.size(), 2);
    // The clerk's given name ended in a blank, which left two blanks before Li. The line is
    // adjusted to the trimmed name, while the bold Wei Zhang, who is someone else, keeps the tags.
    EXPECT_EQ(chronicle.end()[-2], "Wei Li met <b>Wei Zhang</b>");
    EXPECT_EQ(chronicle.back(), "<b>b沈n云</b>成为第一代家主");
    EXPECT_EQ(game().sideWindowListNew.back().get(sideMessage::message), "b沈 n云 的商号");
    EXPECT_TRUE(passesAudit(player));
    player.click("familyButton");
    player.click("dashijiButton");
    EXPECT_TRUE(sees(player, "b沈n云成为第一代家主"));
    EXPECT_TRUE(passesAudit(player));
}

TEST_F(Saving, TheLoadWindowShowsTheHeadsNameAsTheGameWillAndAsFastForALongOne) {
    saveInto(5);
    // The slot is read, changed and written back directly, because the naming form would not let
    // such a name through.
    const GameData saved = storage::readSlot(5);
    const auto isHead = [&](const Record& member) { return member.get(person::ID) == saved.bossID; };
    // Tags, line marks, a control and a right-to-left mark, and then as long a name as the game can save again.
    std::ranges::find_if(saved.familyData, isHead)
        ->set(person::nameA, "<b>沈\u202E")
        .set(person::nameB, "*n云\x01</b>" + std::string(1'800'000, 'x'));
    storage::writeSlot(5, saved);
    player.restart();
    player.waitForScene("Cover");

    const auto start = std::chrono::steady_clock::now();
    player.click("LoadButton");
    player.click(slotRow(5));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Only the head of a wrong name is quoted.
    EXPECT_EQ(player.text("saveDataInfo//fame//Right").substr(0, 100), "b沈n云/b" + std::string(8, 'x'));
    // The name as it stood took 1.5 s and 2 GB to lay out.
    EXPECT_LT(seconds, 0.15 * slowness);
    EXPECT_TRUE(passesAudit(player));
}

/// A save whose texts the load reads in full, the seconds its load took in a release build before it read them in time
/// linear in the text, and what the load makes of them.
struct SlowLoad {
    // Names the test instance, so it may hold only letters, digits and underscores.
    std::string_view name;
    // Runs on the game in memory before it is saved; check runs on the game that the load has made
    // of it.
    std::function<void()> prepare;
    double secondsBefore = 0;
    std::function<void()> check;
};

// Puts the text in as it stands, with an empty target city, so that a test can store markup which
// the game itself would not write.
void addSideMessage(std::string text) {
    game().sideWindowListNew.push_back(
        Record().set(sideMessage::date, 1).set(sideMessage::message, std::move(text)).set(sideMessage::TargetCity, ""));
}

class SlowLoads : public Saving, public testing::WithParamInterface<SlowLoad> {};

TEST_P(SlowLoads, TakeATenthOfTheirFormerTime) {
    GetParam().prepare();
    saveInto(5);
    player.restart();
    player.waitForScene("Cover");
    // The clock starts after the restart, so that it measures the load alone and not the save or
    // the start of the program.
    const auto start = std::chrono::steady_clock::now();
    player.click("ResumeButton");
    player.waitForScene("GameScene");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // With 24 s before, the limit is 2.4 s in a release build and 24 s under the sanitizer.
    EXPECT_LT(seconds, GetParam().secondsBefore / 10 * slowness);
    GetParam().check();
}

/// Each "<" is followed, far on, by the end of a tag.
std::string openingsBeforeATag(std::size_t count) {
    // A count of 3 gives three opening brackets and then a short bold text. A reader that looks
    // for the end of a tag anew from every bracket walks the rest each time, so its work grows
    // with the square of the count.
    return std::string(count, '<') + "<b>x</b>";
}

INSTANTIATE_TEST_SUITE_P(
    TextsAtTheBounds, SlowLoads,
    testing::Values(SlowLoad{"ManyNamesThatLoseTheirTagsBesideALongChronicle",
                             [] {
                                 // The clerks are called "<0" to "<1999", and the load takes the
                                 // bracket from each, so 2,000 changed names have to be looked for
                                 // in a chronicle of about 500,000 characters.
                                 for (int i = 0; i < 2'000; ++i)
                                     hireClerk(10).set(person::nameB, fmt::format("<{}", i));
                                 game().familyDashijiRecord.assign(5'000, std::string(100, 'x'));
                                 // Holds the last clerk's old name, so that check can tell a
                                 // chronicle that was really brought up to date from one that was
                                 // skipped to save time.
                                 game().familyDashijiRecord.back() = "<1999 joined";
                             },
                             24, [] { EXPECT_EQ(game().familyDashijiRecord.back(), "1999 joined"); }}),
    [](const testing::TestParamInfo<SlowLoad>& slowLoad) { return std::string(slowLoad.param.name); });

TEST_F(Saving, SideMessagesOfTagsLongerThanTheGameWritesAreListedAsDamagedAtOnce) {
    // Each loaded whole and was laid out at the start, in up to a minute before the markup was read in time linear in
    // the text. No message of the game comes near them.
    std::string boldsThenTheirEnds;
    for (int i = 0; i < 200'000; ++i)
        boldsThenTheirEnds += "<b>";
    // As many ends as beginnings: the markup is well formed but nested 200,000 deep.
    for (int i = 0; i < 200'000; ++i)
        boldsThenTheirEnds += "</b>";
    const std::string texts[] = {openingsBeforeATag(400'000), openingsBeforeATag(1'000'000), boldsThenTheirEnds + "x"};
    constexpr int firstSlot = 5;
    // The game writes no save that its load would refuse, so each goes into its slot as a file.
    for (int slot = firstSlot; const std::string& text : texts) {
        // Cleared for each slot, so that every file holds one long message and is judged damaged
        // on its account alone.
        game().sideWindowListNew.clear();
        addSideMessage(text);
        storage::writeSlot(slot++, game());
    }
    const auto start = std::chrono::steady_clock::now();
    openSlots("loadButton");
    // The limit covers all three files together, as the list reads them when it opens.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.5 * slowness);
    for (int slot = firstSlot; slot < firstSlot + std::ssize(texts); ++slot)
        EXPECT_THAT(player.text(slotRow(slot)), HasSubstr(trans("存档已损坏"))) << slot;
}

class SavingInEnglish : public Saving {
protected:
    // English puts a blank between the two names, so this is the language in which a missing part
    // could leave a stray one.
    SavingInEnglish() : Saving({.language = "EN"}) {}
};

TEST_F(SavingInEnglish, ANameThatComesInWithOnePartEmptyIsShownWithoutABlankForTheMissingPart) {
    const Record head = dataToolClass::returnBossData();
    // A zero-width blank comes to nothing on loading, as do the brackets of the spouse's surname
    // below, so one person lacks the given name and the other the surname.
    head.set(person::nameA, "Shen").set(person::nameB, "\u200B");
    game().bossName = "Shen\u200B";
    // The ID is kept and not the record, since the spouse has to be found again in the game that
    // is loaded later.
    const int spouse = giveSpouse().set(person::nameA, "<>").set(person::nameB, "Lei").get(person::ID);
    saveInto(5);

    continueAfterRestart();
    EXPECT_EQ(player.text("nameBg/left"), "Shen");
    player.click("familyButton");
    EXPECT_EQ(player.text("bossNameLabel"), "Shen");
    player.click("bedroomButton");
    // Entering the bedroom starts a dialogue, which has to be read to its end before the label is
    // looked at.
    play::readDialogue(player);
    EXPECT_EQ(player.text("coupleNameLabel"),
              "Lei(" + std::to_string(GetPeopleData::Age(FindClass::FindPeopleWithID(spouse))) + ")");
    EXPECT_TRUE(passesAudit(player));
}

TEST_F(Saving, AnOlderSaveIsCompletedAndItsDepositPaidOut) {
    // The deposit, the zero limit and the empty skills stand for an older save; starting the scene
    // again runs the step that completes them.
    game().qianzhuangSave = 5000;
    game().PilaoMaxFloat = 0;
    game().familySkillData.clear();
    RecordList& goods = dataToolClass::findCityData("zangke").edit(city::goods);
    // The new list is built before it is assigned, so goods.back() still reads the old one. It
    // holds the same good twice, the second as a copy of its own, and one called zhi.
    goods = {goods.back(), goods.back().deepCopy(), Record().set(cityGood::goodName, "zhi")};
    play::restartGameScene(player);

    // The 10,000 of the start and the deposit of 5,000; the deposit drops to 0 with it, so that it
    // is not paid out again at the next load.
    EXPECT_EQ(game().money, 15'000);
    EXPECT_EQ(game().qianzhuangSave, 0);
    EXPECT_EQ(game().PilaoMaxFloat, 100);
    EXPECT_EQ(game().familySkillData.size(), 13);
    // goods still refers to the list inside the game's city record, so this sees what the
    // completion made of it: two entries out of three.
    ASSERT_EQ(goods.size(), 2);
    EXPECT_EQ(goods.front().get(cityGood::goodName), "daogu");
}

} // namespace

/*
 * Drives text lookup in three languages, the filling of named places in a text, and the carrying
 * of a shown label from one language into another. The language is a global setting that lookups
 * follow from call to call, so a test sets it through speak before it translates. A key that is
 * not found is shown in place of its text and noted in a shared list, which the tests read to tell
 * a miss from a hit.
 */
#include "core/services/texts.h"

#include "core/services/label_conversion.h"
#include "core/services/untranslated.h"
#include "core/state/settings.h"
#include "data/Language/text_table.h"
#include "engine/platform/platform.h"

#include <gmock/gmock.h>

namespace {

using GameSceneStartClass::UnTransText;
using testing::ElementsAre;

void speak(const char* language) {
    LanguageData::onCreate();
    CoverClass::sysData.language = language;
}

TEST(Texts, EveryLookupFollowsTheLanguageSetting) {
    const struct {
        const char *language, *title, *money, *days, *help;
    } cases[] = {
        {"CN", "瀚岚商尊", "文", "天", "帮\n助"},
        {"TC", "瀚嵐商尊", "文", "天", "幫\n助"},
        {"EN", "Quellmark", " ", " days", "H\nE\nL\nP"},
    };
    for (const auto& expected : cases) {
        speak(expected.language);
        EXPECT_EQ(trans("title7"), expected.title);
        EXPECT_EQ(LanguageData::Money(), expected.money);
        EXPECT_EQ(LanguageData::Day(), expected.days);
        EXPECT_EQ(trans("帮助(窗口)"), expected.help);
    }
    EXPECT_THAT(UnTransText(), testing::IsEmpty());
}

TEST(Texts, NothingIsFoundInAnUnknownLanguage) {
    EXPECT_TRUE(LanguageData::loadFinish());
    speak("FR");
    EXPECT_EQ(trans("changan"), "changan");
    EXPECT_EQ(trans("luoyang"), "luoyang");
    EXPECT_THAT(UnTransText(), ElementsAre("changan", "luoyang"));
}

TEST(Texts, AMissShowsItsKeyAndIsReportedOnceUnlessSkipped) {
    speak("EN");
    EXPECT_EQ(trans("甲*n乙"), "甲\n乙");
    // Of these only CHANGAN adds to the report: 甲*n乙 was already missed above, and the empty key
    // and 1280 x 720 are skipped.
    for (const char* key : {"CHANGAN", "甲*n乙", "", "1280 x 720"}) {
        trans(key);
    }

    GameSceneStartClass::CopyUnTransText();
    // Keys stand in the order they were first missed, one to a line, with *n as written and not as
    // the line break that trans shows.
    EXPECT_EQ(engine::clipboardText(), "甲*n乙\nCHANGAN\n");
    EXPECT_EQ(UnTransText().size(), 2);
}

TEST(Texts, FillsLandByNameWhateverTheWordOrder) {
    speak("EN");
    EXPECT_EQ(trans("送信给{CityName}的{PeopleName}", {{"CityName", trans("luoyang")}, {"PeopleName", "Innkeeper"}}),
              "Deliver a letter to the Innkeeper in Luoyang");
    // {Value} is filled both times, 20.0 is written without decimals, and {Max}, which is given no
    // value, stays as it is.
    EXPECT_EQ(fill("{Value}/{Value2}/{Value}/{Rate}/{Max}", {{"Value", -3}, {"Value2", 37.5f}, {"Rate", 20.0}}),
              "-3/37.5/-3/20/{Max}");
}

TEST(Texts, BracesInATypedNameAreNotFilled) {
    // The {Age} that comes in with the name is left alone, while the one in the pattern becomes 7;
    // a brace that opens no known name passes through.
    EXPECT_EQ(fill("{{Name} {Age} {", {{"Name", "{Age}"}, {"Age", 7}}), "{{Age} 7 {");
}

TEST(Texts, ALabelIsCarriedFromOneLanguageIntoAnother) {
    const struct {
        const char *text, *from, *to, *converted;
    } cases[] = {
        {"开始新游戏", "CN", "TC", "開始新遊戲"},
        {"開始新遊戲", "TC", "EN", "New Game"},
        {"New Game", "EN", "CN", "开始新游戏"},
        {"Duration", "EN", "CN", "存档游戏时长"}, // The last of the keys that share a text.
        {"長江府", "TC", "EN", "Yangtze River Province"},
        {"帮助(窗口)", "CN", "TC", "幫*n助"},
        {"V 1.0", "EN", "TC", "V 1.0"},
        {"", "TC", "CN", ""},
        {"", "EN", "CN", ""},
    };
    LanguageData::onCreate();
    for (const auto& label : cases) {
        EXPECT_EQ(LanguageData::convertLabel(label.text, label.from, label.to), label.converted) << label.text;
    }
    EXPECT_THAT(UnTransText(), testing::IsEmpty());
}

TEST(Texts, ALabelIsTracedOnlyToAKeyThatTheNewLanguageHas) {
    const TextTable simplified({{"甲", "甲"}, {"乙", "乙"}});
    const TextTable traditional({{"甲", "同"}, {"丁", "同"}});
    const TextTable english({{"甲", "Same"}, {"乙", "Same"}, {"丙", "Same"}, {"戊", "Alone"}});
    const LanguageData::Tables tables{simplified, traditional, english};
    const struct {
        const char *text, *from, *to, *converted;
    } cases[] = {
        {"Same", "EN", "TC", "同"}, // The later matches have no traditional text,
        {"Same", "EN", "CN", "乙"}, // and the last has no simplified one either.
        {"Alone", "EN", "TC", "Alone"}, {"同", "TC", "EN", "Same"}, {"同", "TC", "CN", "甲"},
    };
    // Same belongs to 甲, 乙 and 丙, of which the last with a simplified text is 乙 and the only one
    // with a traditional text is 甲; 戊 has neither, so Alone stays as it was.
    for (const auto& label : cases) {
        EXPECT_EQ(LanguageData::convertLabel(label.text, label.from, label.to, tables), label.converted)
            << label.text << " into " << label.to;
    }
}

} // namespace

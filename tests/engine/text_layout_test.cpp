#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

using testing::ElementsAre;

/// How many times as long as a release build this one takes: the sanitizers' build is not optimised and checks every
/// access to memory.
#ifdef __SANITIZE_ADDRESS__
constexpr double slowness = 10;
#else
constexpr double slowness = 1;
#endif

/// At this size a Chinese character is ten wide.
constexpr TextFormat ten{.size = 10};

std::vector<std::string> linesOf(const TextLayoutPtr& layout) {
    std::vector<std::string> lines(static_cast<std::size_t>(layout->lineCount));
    for (const PlacedGlyph& glyph : layout->glyphs)
        utf8::append(lines[static_cast<std::size_t>(glyph.line)], glyph.character);
    return lines;
}

TEST(Utf8, LimitsCountUtf16UnitsAndNeverSplitACharacter) {
    EXPECT_EQ(utf8::utf16Length("a商𠮷"), 4);
    EXPECT_EQ(utf8::truncate("a商𠮷", 3), "a商");
    EXPECT_EQ(utf8::truncate("a商𠮷", 4), "a商𠮷");
    EXPECT_EQ(utf8::truncate("商", 0), "");
    EXPECT_EQ(utf8::truncate("Boe\u0301\u0302", 4), "Bo");
    EXPECT_EQ(utf8::truncate("Boe\u0301\u0302", 5), "Boe\u0301\u0302");
    EXPECT_EQ(utf8::previous("a商𠮷", 8), 4u);
}

TEST(Utf8, MalformedBytesAreSteppedOverOneByOne) {
    EXPECT_EQ(utf8::decode("a\xE5\x95"), U"a\uFFFD\uFFFD");
    EXPECT_EQ(utf8::decode("\xC0\x80z"), U"\uFFFD\uFFFDz");
    EXPECT_EQ(utf8::previous("a\x95", 2), 1u);
}

TEST(Markup, TagsNest) {
    const auto text = parseMarkup("<color=red>a<b><color=#0f0>b</color>c</b></color>d");
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[0].tint, Color::hex(0xFF0000));
    EXPECT_EQ(text[1].tint, Color::hex(0x00FF00));
    EXPECT_EQ(text[2].tint, Color::hex(0xFF0000));
    EXPECT_EQ(text[3].tint, std::nullopt);
    EXPECT_TRUE(!text[0].bold && text[1].bold && text[2].bold && !text[3].bold);
}

TEST(Markup, WhatIsNoTagIsShownAsTyped) {
    for (const char* text : {"a < b", "<i>x</i>", "<b>open", "shut</color>", "<color=#12>x</color>", "<", "<>"})
        EXPECT_EQ(stripMarkup(text), text);
    EXPECT_EQ(stripMarkup("<b>1<2</b>"), "1<2");
    EXPECT_EQ(layoutText("<b>x</b>", {.markup = false})->glyphs.size(), 8u);
}

/// The characters in runs of one style, each run as "{style}text": "b" for bold and the tint as #RRGGBBAA.
std::string styleRuns(std::string_view text) {
    std::string runs;
    std::string current = "none";
    for (const StyledCharacter& styled : parseMarkup(text)) {
        std::string style = styled.bold ? "b" : "";
        if (const auto tint = styled.tint) {
            const auto channel = [](float value) { return static_cast<unsigned>(std::lround(value * 255)); };
            style += fmt::format("#{:02X}{:02X}{:02X}{:02X}", channel(tint->r), channel(tint->g), channel(tint->b),
                                 channel(tint->a));
        }
        if (style != current)
            runs += "{" + style + "}";
        current = style;
        utf8::append(runs, styled.character);
    }
    return runs;
}

TEST(Markup, TrickyTextsKeepTheirStyles) {
    const auto cases = std::to_array<std::pair<std::string_view, std::string_view>>({
        {"<b>x</b>", "{b}x"},
        {"<b>open", "{}<b>open"},
        {"shut</b>", "{}shut</b>"},
        {"a > b <b>c</b> >", "{}a > b {b}c{} >"},
        {"<<b>>x<</b>>", "{}<{b}>x<{}>"},
        {"<b<b>x</b>", "{}<b{b}x"},
        {"<b>x<b>y</b>z", "{}<b>x{b}y{}z"},
        {"<b><b>x</b>y</b>z", "{b}xy{}z"},
        {"<b><color=red>x</b>y</color>z", "{b#FF0000FF}x{#FF0000FF}y{}z"},
        {"<color=red>a<b>b</color>c</b>d", "{#FF0000FF}a{b#FF0000FF}b{b}c{}d"},
        {"<color=red>a<color=green>b</color>c</color>d", "{#FF0000FF}a{#008000FF}b{#FF0000FF}c{}d"},
        {"<color=red><color=#0f0>x</color></color></color>", "{#00FF00FF}x{}</color>"},
        {"</b><b>x", "{}</b><b>x"},
        {"<b>a</b></b>b</b>", "{b}a{}</b>b</b>"},
        {"<b>x</b><b>y", "{b}x{}<b>y"},
        {"<color=#12345678>x</color>", "{#12345678}x"},
        {"<color=blue>x</color>", "{}<color=blue>x</color>"},
        {"<color=#GGG>x</color><color=#>y</color><color=#1234567>z</color>",
         "{}<color=#GGG>x</color><color=#>y</color><color=#1234567>z</color>"},
        {"<color=red>x</color=red>", "{}<color=red>x</color=red>"},
        {"<b>*nx</b>*n", "{b}*nx{}*n"},
        {"<b>x</b", "{}<b>x</b"},
        {"<b>x</ b><B>y</B>", "{}<b>x</ b><B>y</B>"},
        {"<>< b><color=>x</color>", "{}<>< b><color=>x</color>"},
        {"<b>商</b>队<color=maroon>𠮷</color>", "{b}商{}队{#800000FF}𠮷"},
        {"<color=red><b>x</color></b>y<b></b>", "{b#FF0000FF}x{}y"},
        {"<<<b>>>x</b>>><", "{}<<{b}>>x{}>><"},
    });
    for (const auto& [text, runs] : cases)
        EXPECT_EQ(styleRuns(text), runs) << text;
}

TEST(Markup, IsReadInTimeLinearInTheText) {
    // A save brings texts of any length to a label: the reader used to look for each "<"'s end, and each closing tag's
    // partner, from afresh, and took up to a minute over texts like these.
    std::string openingsBeforeATag(1'000'000, '<'); // Each is followed, far on, by a tag's end.
    openingsBeforeATag += "<b>x</b>";
    std::string boldsThenTheirEnds;
    for (int i = 0; i < 200'000; ++i)
        boldsThenTheirEnds += "<b>";
    for (int i = 0; i < 200'000; ++i)
        boldsThenTheirEnds += "</b>";
    boldsThenTheirEnds += "x";
    for (const auto& [text, shown] : {std::pair{&openingsBeforeATag, 1'000'001}, {&boldsThenTheirEnds, 1}}) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(layoutText(*text, ten)->glyphs.size(), std::size_t(shown));
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0 * slowness)
            << text->size();
    }
}

TEST(TextLayout, MeasuresLinesAndAlignsThem) {
    const auto layout = layoutText("瀚岚商尊\n长安", {.size = 10, .align = TextAlign::center});
    EXPECT_EQ(layout->size, (Vec2{40, 28}));
    EXPECT_EQ(layout->glyphs[4].x, 10);
    EXPECT_EQ(layoutText("", ten)->size, (Vec2{0, 14}));
    // A trailing blank, as a figure gets from a unit that a language leaves empty, hangs outside a right or centred
    // line.
    EXPECT_EQ(layoutText("8.4K ", {.size = 10, .align = TextAlign::right})->size.x, layoutText("8.4K", ten)->size.x);
    EXPECT_GT(layoutText("8.4K ", ten)->size.x, layoutText("8.4K", ten)->size.x);
}

TEST(TextLayout, ChinesePunctuationNeverOpensALine) {
    EXPECT_THAT(linesOf(layoutText("商队到了，休息", ten, 40)), ElementsAre("商队到", "了，休息"));
}

TEST(TextLayout, EnglishWrapsBetweenWordsAndCutsOneOnlyIfItMust) {
    const float width = layoutText("tea and", ten)->size.x;
    const auto wrapped = layoutText("tea and don’t", ten, width);
    EXPECT_THAT(linesOf(wrapped), ElementsAre("tea and ", "don’t"));
    EXPECT_FLOAT_EQ(wrapped->size.x, width);
    EXPECT_FALSE(wrapped->splitsWord);

    const auto cut = layoutText("Quellmarkquellmark", ten, width);
    EXPECT_TRUE(cut->splitsWord);
    EXPECT_LE(cut->size.x, width + 0.01f);
    EXPECT_EQ(layoutText("商队", ten, 0)->lineCount, 2);
}

TEST(TextLayout, ABoxSizedFromATextHoldsTheSameLines) {
    const char* text = "The caravan reached <b>长安</b> after 12 days, with silk, tea and porcelain.";
    for (float width = 45; width < 400; width += 7.3f) {
        const auto first = layoutText(text, ten, width);
        EXPECT_EQ(linesOf(layoutText(text, ten, first->size.x)), linesOf(first)) << width;
    }
}

TEST(TextLayout, LongTextsThatChangeEveryDayAreNotAllKept) {
    // A countdown that names something very long reads anew each day; every day's layout of it was kept, about 5.5 MB
    // a day, until thousands of other texts had come.
    const std::string name(100'000, 'x');
    for (int day = 180; day > 100; --day) {
        const TextLayoutPtr layout = layoutText(fmt::format("{} ends in {} days", name, day), ten);
        ASSERT_EQ(layout->glyphs.size(), name.size() + fmt::format(" ends in {} days", day).size());
    }
    EXPECT_LT(cachedLayoutBytes(), std::size_t{32} << 20);
}

TEST(TextLayout, ReportsCharactersTheTypefaceLacks) {
    EXPECT_THAT(missingGlyphs("商 龜\nTea\U0001F600"), ElementsAre(U'\U0001F600'));
}

} // namespace
} // namespace engine

#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

/// What goes in the place of one "{Name}": a text, or a number in its plain decimal form.
struct Fill {
    Fill(std::string_view placeholder, std::string_view value) : name(placeholder), text(value) {}
    Fill(std::string_view placeholder, std::integral auto value) : name(placeholder), text(std::to_string(value)) {}
    Fill(std::string_view placeholder, float value);
    Fill(std::string_view placeholder, double value);

    std::string_view name; ///< Without the braces.
    std::string text;
};

/// Replaces every "{Name}" that has a fill, without a lookup. Other placeholders stay as they are.
std::string fill(std::string_view text, std::initializer_list<Fill> fills);

/// Replaces every occurrence of `from`, left to right. An empty `from` changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The colours that code puts into texts.
namespace textColor {
inline constexpr std::string_view emphasis = "#986A4F";            ///< On paper: labels and alerts.
inline constexpr std::string_view dialogueEmphasis = "#ECE88B";    ///< Takes the place of `emphasis` in dialogue.
inline constexpr std::string_view sideMessageEmphasis = "#FDFF92"; ///< In side messages.
} // namespace textColor

/// Wraps a text in a colour span. The colour is "#RRGGBB" or a name such as "red".
std::string colored(std::string_view text, std::string_view color = textColor::emphasis);

/// Wraps a text in a bold span.
std::string bold(std::string_view text);

class TextTable;

/// The text service: every text passes through `trans` just before it is shown.
namespace LanguageData {

/// The three tables of a set, by language.
struct Tables {
    const TextTable& SC;
    const TextTable& TC;
    const TextTable& EN;
};

/// The built-in tables, each built on its first use.
Tables builtInTables();

/// Builds the built-in tables now, so that the first lookup of play does not wait for them. Doing so again changes
/// nothing.
void onCreate();

/// Whether the tables can be read, which the boot splash waits for. Being built on their first use, they always can.
bool loadFinish();

/// The table of a language setting ("CN", "TC" or "EN") in a set; an empty one for any other.
const TextTable& tableOf(std::string_view language, const Tables& tables = builtInTables());

/// The text of a key in the current language, or else the key itself, which is then reported. "*n" becomes a line feed.
std::string trans(std::string_view key);

/// Looks a text up, then fills it: `trans("送信给{CityName}的{PeopleName}", {{"CityName", trans(city)}, ...})`.
std::string trans(std::string_view key, std::initializer_list<Fill> fills);

/// The separator between words: a blank in English, nothing in Chinese.
std::string blankTrans();

/// Joins words with the separator. Where a word already ends or the next begins with a blank, as some English rows
/// do ("Tian Province "), the join adds none, so that no two blanks stand together.
std::string joinWords(std::initializer_list<std::string_view> words);

/// What follows an amount of money.
std::string Money();

/// What follows a count of days.
std::string Day();

} // namespace LanguageData

using LanguageData::trans;

namespace Localization {
/// The lookup, as windows call it.
inline std::string LocalizationString(std::string_view rawText) {
    return LanguageData::trans(rawText);
}
} // namespace Localization

namespace alertTranslate {
/// The lookup of an alert's text.
inline std::string transFunc(std::string_view rawText) {
    return LanguageData::trans(rawText);
}
} // namespace alertTranslate

namespace RelationTranslateClass {
/// The lookup of a kinship label.
inline std::string RelationTranslate(std::string_view rawText) {
    return LanguageData::trans(rawText);
}
} // namespace RelationTranslateClass

namespace HelpTrans {
/// The lookup of a help panel's text.
inline std::string trans(std::string_view rawText) {
    return LanguageData::trans(rawText);
}
} // namespace HelpTrans

namespace WindowTitleTrans {
/// The lookup of a window's title.
inline std::string trans(std::string_view rawText) {
    return LanguageData::trans(rawText);
}
} // namespace WindowTitleTrans

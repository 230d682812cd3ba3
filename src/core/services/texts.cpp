/*
 * Looks texts up in the table of the current language and puts values, colours and separators into
 * them. trans picks the table by the language setting at each call, reports a key that is not
 * found and falls back on the key itself. Placeholders are filled after the lookup, because the
 * tables are keyed by the unfilled text.
 */
#include "core/services/texts.h"

#include "core/services/untranslated.h"
#include "core/state/numbers.h"
#include "core/state/settings.h"
#include "data/Language/text_table.h"

#include <algorithm>

namespace {

constexpr std::string_view lineBreakMark = "*n";

// Lives as long as the program, since tableOf returns a reference to it.
const TextTable noTexts;

/// The fill whose placeholder stands at the very start of `text`, if any.
const Fill* fillAtStartOf(std::string_view text, std::initializer_list<Fill> fills) {
    // Expects text to begin with '{'. In "{City}x" the closing brace is at 5, so the name is the 4
    // characters from position 1. If two fills share a name, the first wins.
    const std::size_t close = text.find('}');
    if (close == std::string_view::npos) {
        return nullptr;
    }
    const Fill* found = std::ranges::find(fills, text.substr(1, close - 1), &Fill::name);
    return found == fills.end() ? nullptr : found;
}

} // namespace

Fill::Fill(std::string_view placeholder, float value) : name(placeholder), text(numberText(value)) {}

Fill::Fill(std::string_view placeholder, double value) : name(placeholder), text(numberText(value)) {}

std::string fill(std::string_view text, std::initializer_list<Fill> fills) {
    // One pass, so that braces in a name the player typed are never taken for a placeholder.
    std::string result;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        result += text.substr(0, open);
        text.remove_prefix(open);
        if (const Fill* match = fillAtStartOf(text, fills)) {
            result += match->text;
            text.remove_prefix(text.find('}') + 1);
        } else {
            // Passes over the brace alone, so a placeholder further on is still found: in "{a{B}"
            // the name "a{B" has no fill, but "{B}" may have one.
            result += '{';
            text.remove_prefix(1);
        }
    }
    result += text;
    return result;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty from would be found at 0 for ever without shortening the text, hence the extra
    // condition. Replacements are not searched again: "a" to "aa" turns "aba" into "aabaa".
    for (std::size_t at = text.find(from); at != std::string_view::npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    result += text;
    return result;
}

std::string colored(std::string_view text, std::string_view color) {
    return std::string("<color=").append(color).append(">").append(text).append("</color>");
}

std::string bold(std::string_view text) {
    return std::string("<b>").append(text).append("</b>");
}

namespace LanguageData {

Tables builtInTables() {
    return {SCClass::SC(), TCClass::TC(), ENClass::EN()};
}

void onCreate() {
    builtInTables();
}

bool loadFinish() {
    return true;
}

const TextTable& tableOf(std::string_view language, const Tables& tables) {
    if (language == "CN") {
        return tables.SC;
    }
    if (language == "TC") {
        return tables.TC;
    }
    return language == "EN" ? tables.EN : noTexts;
}

std::string trans(std::string_view key) {
    const std::optional<std::string_view> text = tableOf(CoverClass::sysData.language).find(key);
    if (!text) {
        GameSceneStartClass::UnTransKey(key);
    }
    return replaceAll(text.value_or(key), lineBreakMark, "\n");
}

std::string trans(std::string_view key, std::initializer_list<Fill> fills) {
    // The fills go in as they are: they are not looked up, and a "*n" inside one stays, because
    // line breaks have been replaced by then.
    return fill(trans(key), fills);
}

std::string blankTrans() {
    return trans("blank");
}

std::string joinWords(std::initializer_list<std::string_view> words) {
    const std::string blank = blankTrans();
    std::string result;
    for (const std::string_view word : words) {
        // The checks for empty texts come first, as back and front need a character. An empty word
        // adds no separator either: with a blank as separator, "a", "" and "b" give "a b".
        if (!result.empty() && !word.empty() && result.back() != ' ' && word.front() != ' ')
            result += blank;
        result += word;
    }
    return result;
}

std::string Money() {
    return blankTrans() + trans("文");
}

std::string Day() {
    return blankTrans() + trans("天");
}

} // namespace LanguageData

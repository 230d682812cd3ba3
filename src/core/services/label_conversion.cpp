#include "core/services/label_conversion.h"

#include "core/services/texts.h"
#include "data/Language/text_table.h"

namespace LanguageData {
namespace {

/// Of the keys whose text in `shown` is `text`, the last one that `target` holds.
std::optional<std::string_view> lastKeyWithText(const TextTable& shown, std::string_view text,
                                                const TextTable& target) {
    std::optional<std::string_view> key;
    for (const TextTable::Entry& entry : shown.entries()) {
        if (entry.text == text && target.find(entry.key)) {
            key = entry.key;
        }
    }
    return key;
}

} // namespace

std::string convertLabel(std::string_view text, std::string_view shownLanguage, std::string_view newLanguage) {
    return convertLabel(text, shownLanguage, newLanguage, builtInTables());
}

std::string convertLabel(std::string_view text, std::string_view shownLanguage, std::string_view newLanguage,
                         const Tables& tables) {
    // Some table texts are empty, and an empty label must not turn into one of their keys.
    if (text.empty() || shownLanguage == newLanguage) {
        return std::string(text);
    }
    const TextTable& target = tableOf(newLanguage, tables);
    const std::optional<std::string_view> key =
        shownLanguage == "CN" ? text : lastKeyWithText(tableOf(shownLanguage, tables), text, target);
    if (!key) {
        return std::string(text);
    }
    return std::string(newLanguage == "CN" ? *key : target.find(*key).value_or(text));
}

} // namespace LanguageData

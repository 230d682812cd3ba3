#include "core/services/label_conversion.h"

#include "core/services/texts.h"
#include "data/Language/text_table.h"

namespace LanguageData {
namespace {

std::optional<std::string_view> lastKeyWithText(const TextTable& table, std::string_view text) {
    std::optional<std::string_view> key;
    for (const TextTable::Entry& entry : table.entries()) {
        if (entry.text == text) {
            key = entry.key;
        }
    }
    return key;
}

} // namespace

std::string convertLabel(std::string_view text, std::string_view shownLanguage, std::string_view newLanguage) {
    // Some table texts are empty, and an empty label must not turn into one of their keys.
    if (text.empty() || shownLanguage == newLanguage) {
        return std::string(text);
    }
    const std::optional<std::string_view> key =
        shownLanguage == "CN" ? text : lastKeyWithText(tableOf(shownLanguage), text);
    if (!key) {
        return std::string(text);
    }
    return std::string(newLanguage == "CN" ? *key : tableOf(newLanguage).find(*key).value_or(text));
}

} // namespace LanguageData

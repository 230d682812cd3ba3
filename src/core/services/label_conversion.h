#pragma once

#include "core/services/texts.h"

#include <string>
#include <string_view>

namespace LanguageData {

/// A label's text carried from one language ("CN", "TC" or "EN") into another, for the title and privacy screens.
/// A simplified label is its own key; any other is traced back to the last key that has its text and that the new
/// language's table holds. The tables are read as stored, so "*n" stays and nothing is reported. A label that matches
/// nothing keeps its text.
std::string convertLabel(std::string_view text, std::string_view shownLanguage, std::string_view newLanguage);
/// The same, with the tables of another set.
std::string convertLabel(std::string_view text, std::string_view shownLanguage, std::string_view newLanguage,
                         const Tables& tables);

} // namespace LanguageData

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TextSplit {
/// Cuts a text into pages of `maxLine` lines, last page first. A coloured span is never cut.
std::vector<std::string> Split(std::string_view oldText, float fontSize, float maxWidth, int maxLine);
/// Looks a text up and cuts it into the pages of the dialogue's box, first page first.
std::vector<std::string> dialoguePages(std::string_view text);
} // namespace TextSplit

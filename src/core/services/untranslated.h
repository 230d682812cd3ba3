#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The report that tells a developer which rows the text tables still need.
namespace GameSceneStartClass {

/// The keys that a lookup has missed, each once, in the order of their first miss. Never cleared.
const std::vector<std::string>& UnTransText();

/// Notes a missed key, unless it is known already or on the skip list. Only the lookup calls this.
void UnTransKey(std::string_view text);

/// Puts the report on the clipboard, each key followed by a line feed.
void CopyUnTransText();

} // namespace GameSceneStartClass

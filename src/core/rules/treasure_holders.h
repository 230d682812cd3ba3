#pragma once

// Who holds which treasure, and what a treasure is worth to its holder. Giving and breaking up are people's rules.

#include "core/state/record.h"

#include <string_view>

namespace BaowuWindowClass {

/// 1, 2 or 3. A name that is no treasure's counts as level 1.
int treasureLevel(std::string_view BaowuName);
/// The points of skill that the holder gains.
int ReturnBaowuEffectValue(std::string_view BaowuName);

/// The treasure that a person holds, or a new empty record.
Record GetPeopleBaowu(const Record& PeopleData);
/// Who holds a treasure. The record is empty for one in store, and for one whose holder is nowhere to be found.
Record holderOf(const Record& item);
/// Puts a treasure back into the store and returns its last holder, whose abilities the caller works out again.
Record release(const Record& item);

} // namespace BaowuWindowClass

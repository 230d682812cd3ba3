#pragma once

#include "core/state/record.h"

// What the player has chosen in the name window, for the start-city window to act on.
namespace initNameWindowClass {
inline std::string playerNameA; ///< The surname.
inline std::string playerNameB;
inline std::string playerGender = "male";

/// The faces that every founder has.
extern const Record preMale;
extern const Record preFemale;
} // namespace initNameWindowClass

namespace bronWindowClass {
/// The founder's talent.
inline std::string skillName = "shouna";

/// Turns the fresh state into a playable one: the founder, the first money, and the caravan in its home city.
void foundFamily(std::string_view cityName);

/// Sends the rivals out and bids the player begin.
void openTheWorld();
} // namespace bronWindowClass

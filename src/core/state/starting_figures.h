#pragma once

#include "core/state/game_speed.h"

// The balance figures that a new game starts from. The rest are in core/rules/static_data.h.

namespace staticData {

inline constexpr int playerInitAblity = 10;   ///< Every attribute of the founder.
inline constexpr int lingduiGuanAddHuoji = 2; ///< The leader's management points per hand.
inline constexpr int refreshRenwuTimes = 6;   ///< Task-board refreshes in a year.

} // namespace staticData

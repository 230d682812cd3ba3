#pragma once

// Figures of the caravan and its owner that every room reads.

#include "core/state/enums/team_props.h"
#include "core/state/record.h"

#include <string_view>

/// The weight of one unit. A rare treasure weighs nothing.
int unitWeight(std::string_view goodName);

namespace goodMenuWindowClass {
/// Weight of everything the caravan carries.
int calTotalGoodLoad();
} // namespace goodMenuWindowClass

/// Whether the caravan has this prop.
bool ownsProp(TeamPropEnum prop);

namespace GetTeamData {
/// An ability summed over the head and the two deputies.
float CalTeamTotalFunc(Key<int> ability);
/// Their business skill.
float TotalShangxue();
/// Their fitness.
float TotalTige();
} // namespace GetTeamData

namespace TeamPropWindowClass {
/// What the glacier fungus adds to the maximum fatigue.
inline constexpr float BingchuanchongcaoEffect = 50;
/// Points of bargaining power that the Analects add.
inline constexpr float LunyuEffect = 3;
/// Percent of guard power that the statue of Lord Guan adds.
inline constexpr float GuangongxiangEffect = 100;
} // namespace TeamPropWindowClass

namespace playerMoveClass {
/// The fatigue at which the caravan can go no further.
float GetPilaoMax();
} // namespace playerMoveClass

namespace GetMainData {
/// Whether `Value` more fatigue still fits.
bool GetPilaoRest(float Value);
} // namespace GetMainData

namespace fameClass {
/// Raises or lowers the player's fame, which may go below 0.
void changeFame(int value);
} // namespace fameClass

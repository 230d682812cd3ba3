#pragma once

namespace ChooseEventWindow_2_0 {
/// By how much an event speeds the caravan up, or slows it down.
inline constexpr float addSpeedTemp = 0.25f;
inline constexpr float minusSpeedTemp = 0.25f;
} // namespace ChooseEventWindow_2_0

namespace MoveSpeedClass {

/// A quarter while the caravan is overloaded (the session's `LoadEffectSpeed`), looked at again first if the load or
/// what the caravan carries may have changed since
/// (`UIClass::RefreshUITopRight` says so).
float loadEffect();

/// In map units a day, to two decimals.
float returnMoveSpeed();

/// The daily wages of the guard and the doctor service. They are shown, and never charged.
int calHuweiCost();
int calLangzhongCost();

} // namespace MoveSpeedClass

/// The days that the caravan needs for a distance; a day begun counts as a whole one.
int travelDays(float distance);

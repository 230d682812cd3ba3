#pragma once

// Robbery and plague as they threatened a hired crew. Nothing in play calls them any more.

/// The risks, in percent, of having fewer guards or doctors than the hands need.
namespace calTeamRateClass {

inline constexpr int robRandomRobMax = 2000;
inline constexpr int robRandomIllMax = 2000;

void calRobRate();
void calillRate();

} // namespace calTeamRateClass

namespace TeamIllClass {

/// The days that an untreated plague lasts.
inline constexpr int illDayInit = 180;

/// The doctors' chance, in percent, of stopping a plague; failing that, they shorten it by as much.
int returnAntiIllRate();
/// Every sixtieth call, a plague may break out among the hands.
void checkIll();
/// Marks the caravan on the map while it is ill.
void checkIllStatus();

} // namespace TeamIllClass

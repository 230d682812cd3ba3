#pragma once

#include <string_view>

/// Exploring a city: ten days and some fatigue for one find.
namespace CityTansuoWindowClass {

inline constexpr int explorationDays = 10;
inline constexpr float explorationFatigue = 10;

/// Decides and grants the find, and queues the messages that tell of it.
void searchCity(std::string_view cityName);

/// Spends the fatigue. The `explorationDays` then pass, which the clock lets them do.
void payForExploring();

} // namespace CityTansuoWindowClass

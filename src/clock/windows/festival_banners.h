#pragma once

#include <string_view>

/// Hangs a festival's banner under a city's name on the map. Without a map it does nothing.
void hangFestivalBanner(std::string_view cityName, std::string_view festival);
/// Takes it down, if there is one.
void takeDownFestivalBanner(std::string_view cityName);

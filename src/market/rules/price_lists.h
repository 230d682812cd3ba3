#pragma once

#include "engine/geometry.h"

#include <string>
#include <string_view>
#include <vector>

/// A city's price for one good, and how far off the city is.
struct CityPrice {
    std::string cityName;
    int value = 0;
    int day = 0;
};

/// How far a buying price lies from the base price: "(-10%)", red above and green below. Empty at the base price.
std::string deviationFromBase(int price, int base);

namespace whereBuyWinClass {

/// Every city that sells a good, with today's price, nearest to `from` first.
std::vector<CityPrice> sellersOf(const std::string& goodName, engine::Vec3 from);

/// Whether the player has contributed enough to a city to buy the good there.
bool isUnlockedIn(std::string_view goodName, std::string_view cityName);

/// A buying price, followed by its deviation unless that rounds to nothing: "486(-10%)".
std::string priceAgainstBase(int price, int base);

} // namespace whereBuyWinClass

namespace queryResultWindowClass {

/// The days shown for a city that no land road leads to.
inline constexpr int daysWithoutRoad = 999;

/// Every market, with what it pays for a good, nearest to `from` by land first.
std::vector<CityPrice> buyersOf(const std::string& goodName, engine::Vec3 from);

/// A selling price, followed by the whole percent that it gains or loses on a cost. Its tints need a dark ground.
std::string calValueText(int sellValue, int cost);

} // namespace queryResultWindowClass

#pragma once

#include "engine/scene/object.h"
#include "market/rules/price_lists.h"

#include <functional>
#include <string>

/// What the where-to-buy window and the price query have in common: a list of cities that can turn into a map.
namespace priceViews {

enum class QueryType { list, map };

/// How a window shows its prices on the map.
struct MapMode {
    std::function<std::string(int price)> priceText;
    bool paleTints;                      ///< The text needs a dark tag.
    bool& canClickCopyCity;              ///< Cleared for a moment, to hold back taps.
    std::function<void()> clickListMode; ///< For the overlay's list button.
};

/// Fills a row's "city", "cityIcon" and "distance". `dayUnit` is the key of what follows the days.
void fillCityRow(engine::Object row, const CityPrice& price, std::string_view dayUnit);

/// Puts `window` and its opener aside for the map, and lights the cities with their prices.
void showPricesOnMap(engine::Object window, const std::vector<CityPrice>& prices, const MapMode& mode);

/// Puts the listing `window` and its opener aside, and glides to one lit city. Returns the lit copy.
engine::Object showCityOnMap(engine::Object window, std::string_view cityName);

} // namespace priceViews

/*
 * Supplies the city list in two steps: citiesPassing drops the markets that fail the filter, and
 * withTravelDays pairs the rest with their days by caravan and may sort them. The days are counted
 * from where the caravan stands at the call, so the rows go stale once it moves.
 */
#include "travel/rules/city_list.h"

#include "core/rules/lookups.h"
#include "core/state/game_data.h"
#include "core/state/records/branch.h"
#include "core/state/records/city.h"
#include "travel/rules/journey.h"
#include "travel/rules/routes.h"
#include "travel/rules/travel_days.h"

#include <algorithm>
#include <limits>

namespace CityListWindowClass {
namespace {

// The conditions add up: a city has to meet all that are set. The capital fails whatever the
// filter says.
bool passes(const Record& market, const Filter& filter) {
    const CityStaticRecord& place = dataToolClass::findCityDataStatic(market.get(city::cityName));
    return (filter.province.empty() || place.belong == filter.province) &&
           (filter.rank.empty() || place.rank == filter.rank) && place.cityName != staticData::capital &&
           !(filter.withoutBranch && market.get(city::selfFirmData).get(branch::establish));
}

std::optional<int> daysTo(const Record& market) {
    return whereBuyWinClass::daysByCaravan(playerMoveClass::caravanPosition(),
                                           nodePosition(market.get(city::cityName)));
}

} // namespace

RecordList citiesPassing(const Filter& filter) {
    RecordList cities = game().cityData;
    std::erase_if(cities, [&](const Record& market) { return !passes(market, filter); });
    return cities;
}

std::vector<ListedCity> withTravelDays(const RecordList& cities, bool nearestFirst) {
    std::vector<ListedCity> rows;
    for (const Record& market : cities)
        rows.push_back({market, daysTo(market)});
    // Days of 5, none, 2 and 5 come out as 2, 5, 5 and none. The sort is stable, so the two cities
    // at 5 keep their earlier order.
    if (nearestFirst)
        std::ranges::stable_sort(
            rows, {}, [](const ListedCity& row) { return row.needDay.value_or(std::numeric_limits<int>::max()); });
    return rows;
}

} // namespace CityListWindowClass

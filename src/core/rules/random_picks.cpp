/*
 * Draws random numbers, list entries and cities for other rules. `RandomCityName` picks from what
 * `citiesNear` returns, which has at least one entry.
 */
#include "core/rules/random_picks.h"

#include "core/rules/map_nodes.h"
#include "core/rules/world_tables.h"
#include "core/state/numbers.h"

#include <algorithm>

namespace {
constexpr std::string_view middleOfTheCountry = "jingzhou";
}

std::string listToolClass::GetRandomString(const std::vector<std::string>& list) {
    // The empty list is caught here because `randomElement` throws on it.
    return list.empty() ? std::string() : randomElement(list);
}

namespace RandomClass {

int ReturnRangeRandomInt(float Min, float Max, int Value, int ValueLimit) {
    const auto scale = static_cast<float>(Value);
    // The range is scaled before the drawing adds its 1: `Value` 100 with 0.75 and 1.25 draws from
    // 75 to 126. A limit of 100 then cuts higher draws to 100.
    const float drawn = ReturnRangeRandomFloat(scale * Min, scale * Max);
    return toInt(ValueLimit == noLimit ? drawn : std::min(drawn, static_cast<float>(ValueLimit)));
}

float ReturnRangeRandomFloat(float Min, float Max) {
    return engine::randomFloat(Min, Max + 1);
}

std::vector<std::string_view> citiesNear(std::string_view NoRepeat, float DistanceLimit) {
    // With "none" no city matches `NoRepeat`, so the middle city itself is not left out.
    const MapPoint centre = mapNodePosition(NoRepeat == "none" ? middleOfTheCountry : NoRepeat);
    const auto distance = [centre](std::string_view city) { return mapDistance(centre, mapNodePosition(city)); };

    std::vector<std::string_view> cities;
    for (const CityStaticRecord& city : staticData::cityDataStatic) {
        if (city.cityName != NoRepeat && city.cityName != staticData::capital) {
            cities.push_back(city.cityName);
        }
    }
    // Must be found before the removal, which can empty the list. It needs at least one candidate.
    const std::string_view nearest = std::ranges::min(cities, {}, distance);
    std::erase_if(cities, [&](std::string_view city) { return distance(city) > DistanceLimit; });
    return cities.empty() ? std::vector{nearest} : cities;
}

std::string RandomCityName(std::string_view NoRepeat, float DistanceLimit) {
    return std::string(randomElement(citiesNear(NoRepeat, DistanceLimit)));
}

} // namespace RandomClass

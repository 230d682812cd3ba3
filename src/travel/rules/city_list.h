#pragma once

#include "core/state/record.h"

#include <optional>
#include <string_view>
#include <vector>

namespace CityListWindowClass {

/// Which cities the list shows. An empty id stands for any.
struct Filter {
    std::string_view province;
    std::string_view rank;
    bool withoutBranch = false;

    bool operator==(const Filter&) const = default;
};

/// A row of the list.
struct ListedCity {
    Record city;
    std::optional<int> needDay; ///< None if no road leads there.
};

/// The cities with a market that pass the filter, in the game's order.
RecordList citiesPassing(const Filter& filter);

/// The cities with their days from the caravan. Sorted, those out of reach come last.
std::vector<ListedCity> withTravelDays(const RecordList& cities, bool nearestFirst);

} // namespace CityListWindowClass

/*
 * Walks the goods of each city, rewriting stock and prices in place and easing the city's price
 * marks toward zero. Stock is reset only in month 1 and prices move only in months 1, 4, 7 and 10,
 * while the marks ease at each good visited.
 */
#include "clock/rules/market_refresh.h"

#include "core/rules/rule_tables.h"
#include "core/rules/world_tables.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/city.h"
#include "engine/platform/random.h"

#include <algorithm>

namespace timeAddOne {
namespace {

using engine::randomFloat;

void restock(const Record& place, const Record& good) {
    const int standard =
        returnInventoryWithRank::returnInventoryWithRankFunc(good.get(cityGood::goodName), place.get(city::comLv));
    const std::string& state = place.get(city::state);
    // Replaces whatever stock is left instead of adding to it. Halving is whole-number division,
    // so a standard of 15 gives 7.
    good.set(cityGood::inventory, state == "hot" ? standard * 2 : state == "cold" ? standard / 2 : standard);
}

/// In percent of the present price.
float driftFactor(int value, int base) {
    if (value > base * 1.1)
        return 100 - randomFloat(1, 5);
    if (value < base * 0.9)
        return 100 + randomFloat(1, 5);
    const bool falls = engine::randomInt(0, 2) == 1;
    const float step = randomFloat(1, 3);
    return falls ? 100 - step : 100 + step;
}

void driftPrice(const Record& good) {
    const int base = staticData::goodsBaseValue(good.get(cityGood::goodName));
    const int value = good.get(cityGood::value);
    // With a base of 100, a price of 120 is above 110, so a factor of 96 brings it to about 115;
    // the bounds are then 50 and 200.
    good.set(cityGood::value,
             std::clamp(toInt(driftFactor(value, base) * static_cast<float>(value) / 100), base / 2, base * 2));
}

void fadePriceCuts(const Record& place) {
    for (auto& [good, cut] : place.edit(city::priceMinusDic)) {
        // Each step stops at zero, so a mark never changes sign.
        if (cut > 0)
            cut = std::max(0.0f, cut - randomFloat(0.2f, 0.8f));
        else if (cut < 0)
            cut = std::min(0.0f, cut + randomFloat(1, 4));
    }
}

} // namespace

void refreshCityInventory(int month) {
    for (const Record& place : game().cityData) {
        for (const Record& good : place.get(city::goods)) {
            // This also skips the fade below, so the good does not speed up the city's recovery.
            if (good.get(cityGood::goodName) == "baojian")
                continue;
            if (month == 1)
                restock(place, good);
            if (month % 3 == 1)
                driftPrice(good);
            // Once for each good, so a larger market recovers sooner.
            fadePriceCuts(place);
        }
    }
}

} // namespace timeAddOne

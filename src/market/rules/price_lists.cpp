/*
 * Builds the two price lists of a good, the cities that sell it and the cities that buy it, and
 * the texts that set a price against a reference. Both lists pass through one sort by days of
 * travel, and the texts share one percentage.
 */
#include "market/rules/price_lists.h"

#include "core/rules/city_data.h"
#include "core/rules/festival_goods.h"
#include "core/rules/ledger.h"
#include "core/rules/list_tools.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "market/rules/selling_price.h"
#include "travel/rules/routes.h"
#include "travel/rules/travel_days.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// Divides as float, since 90 against 100 in whole numbers would give 0 instead of -10. `reference`
// must not be zero.
float percentAbove(int price, int reference) {
    return static_cast<float>(price - reference) / static_cast<float>(reference) * 100;
}

// The sort is stable, so cities equally far away keep the order in which they were collected.
std::vector<CityPrice> nearestFirst(std::vector<CityPrice> prices) {
    std::ranges::stable_sort(prices, {}, &CityPrice::day);
    return prices;
}

} // namespace

std::string deviationFromBase(int price, int base) {
    if (price == base)
        return "";
    const float percent = percentAbove(price, base);
    // A percentage without a fraction is shown without decimals, others with one: 110 against 100
    // gives "+10%", 4 against 3 gives "+33.3%".
    const bool whole = numberText(percent).find('.') == std::string::npos;
    const std::string figure = fixedText(percent, whole ? 0 : 1);
    return percent > 0 ? colored("(+" + figure + "%)", "#FE2E2E") : colored("(" + figure + "%)", "green");
}

namespace whereBuyWinClass {

std::vector<CityPrice> sellersOf(const std::string& goodName, engine::Vec3 from) {
    std::vector<CityPrice> sellers;
    for (const std::string& name : dataToolClass::findCitysHaveSomeGood(goodName)) {
        // The city comes from the session's market table but the offer from the city's own record,
        // so both have to name the good.
        const Record offer =
            findRecord(dataToolClass::findCityData(name).get(city::goods), cityGood::goodName, goodName);
        const int price = JieRiClass::returnHolidayPrice(offer.get(cityGood::value), goodName);
        sellers.push_back({name, price, calNeedDay(from, nodePosition(name))});
    }
    return nearestFirst(std::move(sellers));
}

bool isUnlockedIn(std::string_view goodName, std::string_view cityName) {
    // A contribution equal to the need is enough.
    return GetCityData::GongxianByName(cityName) >= staticData::goodsNeedGongXianOrZero(goodName);
}

std::string priceAgainstBase(int price, int base) {
    // Tests the same single decimal that the text would show: 10001 against 10000 is 0.01%, so the
    // price stands alone.
    const bool worthShowing = MathClass::FloatPointNums(percentAbove(price, base), 1) != 0;
    return toolClass::returnShortMoney(price) + (worthShowing ? deviationFromBase(price, base) : "");
}

} // namespace whereBuyWinClass

namespace queryResultWindowClass {

std::vector<CityPrice> buyersOf(const std::string& goodName, engine::Vec3 from) {
    std::vector<CityPrice> buyers;
    for (const Record& market : game().cityData) {
        const std::string& name = market.get(city::cityName);
        // Asking for the selling value also gives the market a price-cut entry for the good.
        buyers.push_back({name, dataToolClass::findSellValueInCity(goodName, name),
                          whereBuyWinClass::daysByLand(from, nodePosition(name)).value_or(daysWithoutRoad)});
    }
    return nearestFirst(std::move(buyers));
}

std::string calValueText(int sellValue, int cost) {
    // A cost below 1 counts as no change, which also avoids dividing by zero. A sale at 150
    // against a cost of 120 shows "(+25%)", and an even one "(+0%)" in the tint of a gain.
    const int percent = cost < 1 ? 0 : toInt(percentAbove(sellValue, cost));
    return toolClass::returnShortMoney(sellValue) +
           colored(fmt::format("({:+}%)", percent), percent < 0 ? "#61FF9E" : "#FF6B6B");
}

} // namespace queryResultWindowClass

/*
 * Works out what a good sells for and how markets react to deals. The selling price starts from
 * the distance to the nearest producer, becomes a percentage of the base value and then loses the
 * city's price cut. Deals feed back in two separate ways: a purchase changes the offer's stock and
 * value, while a sale changes the cut that the next selling price reads.
 */
#include "market/rules/selling_price.h"

#include "core/rules/list_tools.h"
#include "core/rules/lookups.h"
#include "core/rules/map_nodes.h"
#include "core/rules/rare_treasure_list.h"
#include "core/rules/world_tables.h"
#include "core/state/numbers.h"
#include "core/state/records/city.h"
#include "core/state/session.h"

namespace {

constexpr int rareTreasurePrice = 20000;
/// In percent of the selling price.
constexpr float cutPerUnitSold = 0.25f;
/// A purchase raises the price by one percent for every `unitsPerPercent` that it leaves the stock below this.
constexpr int normalStock = 100;
constexpr int unitsPerPercent = 10;
constexpr int highestMultipleOfBase = 2;

/// 0 for a good that nobody produces.
float distanceToProducer(std::string_view good, std::string_view cityName) {
    // Stays empty until the first producer is measured, so no made-up starting distance can win
    // the comparison.
    std::optional<float> nearest;
    for (const std::string& producer : dataToolClass::findCitysHaveSomeGood(good)) {
        const float distance = mapDistance(cityName, producer);
        nearest = std::min(nearest.value_or(distance), distance);
    }
    return nearest.value_or(0);
}

// Buying all 30 units in stock leaves 0, a rise of 10 and a factor of 1.1, so a value of 200
// becomes 220. The factor applies to the present value, so purchases compound up to twice the base
// value. A stock still at 150 gives a rise of -5 and a factor of 0.95.
void reactToPurchase(const Record& offer, int count) {
    const int left = std::max(0, offer.at(cityGood::inventory) - count);
    const int rise = (normalStock - left) / unitsPerPercent;
    const float factor = static_cast<float>(rise + 100) / 100;
    const int ceiling = highestMultipleOfBase * staticData::goodsBaseValue(offer.get(cityGood::goodName));
    offer.set(cityGood::inventory, left);
    offer.set(cityGood::value, std::min(ceiling, toInt(factor * static_cast<float>(offer.get(cityGood::value)))));
}

} // namespace

// The pieces meet at their borders, 250 at distance 20 and 355 at 50, so the curve has no jump. A
// change to one slope has to move the constants after it.
float markupAt(float distance) {
    if (distance <= 20)
        return 50 + 10 * distance;
    if (distance < 50)
        return 250 + 3.5f * (distance - 20);
    return 355 + 1.5f * (distance - 50);
}

namespace dataToolClass {

int findSellValueInCity(std::string_view goodName, std::string_view currentCityName) {
    if (isRareTreasure(goodName))
        return rareTreasurePrice;
    const float markup = markupAt(distanceToProducer(goodName, currentCityName));
    const float price = markup / 100 * static_cast<float>(staticData::goodsBaseValue(goodName));
    const float cut = findCityData(currentCityName).edit(city::priceMinusDic)[goodName];
    // With a base of 100 at distance 20 the price is 250. Selling 40 units makes a cut of 10,
    // which leaves 225. Past 400 units the cut exceeds 100 percent, and the clamp keeps the price
    // from going negative.
    return std::max(0, toInt(price + price * cut / -100));
}

StringList findCitysHaveSomeGood(std::string_view goodName) {
    StringList producers;
    for (const auto& [cityName, goods] : session().market.cityGoodsQuestDic)
        if (listToolClass::listContainString(goods, goodName))
            producers.push_back(cityName);
    return producers;
}

void ChangeCityGoodData(Trade BuyOrSell, std::string_view GoodName, int GoodCount, std::string_view CityName) {
    const Record market = findCityData(CityName);
    if (BuyOrSell == Trade::Buy)
        reactToPurchase(findRecord(market.get(city::goods), cityGood::goodName, GoodName), GoodCount);
    else
        market.edit(city::priceMinusDic)[GoodName] += cutPerUnitSold * static_cast<float>(GoodCount);
}

} // namespace dataToolClass

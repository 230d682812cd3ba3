/*
 * Draws the month's market news and applies it to one good in one city. Demand leaves a negative
 * mark in the city's price map, while a promotion rewrites the good's own price through
 * goodValueChange; both then announce it in a side message. The player's title decides which ranks
 * of goods or cities are drawn from.
 */
#include "clock/rules/price_events.h"

#include "core/rules/lookups.h"
#include "core/rules/notices.h"
#include "core/rules/random_picks.h"
#include "core/rules/world_tables.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/city.h"
#include "tasks/rules/task_pools.h"

#include <algorithm>
#include <array>

using dataToolClass::findCityData;
using toolClass::getRandomStringFromList;

namespace GoodValueRandomClass {
namespace {

using namespace generaRenwuClass;

constexpr int oddsPerMonth = 6;
constexpr int monthsUntilCertain = 7;

using ListsByRank = std::array<const StringList*, 5>;
constexpr ListsByRank goodsByRank{&cunGood, &zhenGood, &xianGood, &junGood, &zhouGood};
constexpr ListsByRank citiesByRank{&cunList, &zhenList, &xianList, &junList, &zhouList};

/// The lists of the two ranks that suit the player's title; for a beginner, the villages alone.
StringList poolForTitle(const ListsByRank& lists) {
    const int title = game().title;
    if (title == -1 || title == 0)
        return *lists[0];
    // Goes no higher than 3, so that the next rank is still within the five lists: title 4 joins
    // the lists at 2 and 3, higher titles those at 3 and 4.
    const std::size_t lower = title == 1 || title == 2 ? 0 : title == 3 ? 1 : title == 4 ? 2 : 3;
    return joinPools({lists[lower], lists[lower + 1]});
}

void announce(std::string_view news, std::string_view cityName, std::string_view goodName) {
    notices::sideMessage(trans(news, {{"CityName", trans(cityName)}, {"GoodName", trans(goodName)}}), cityName);
}

void raiseDemand() {
    StringList wanted = poolForTitle(goodsByRank);
    const std::string cityName = getRandomStringFromList(GeneraRenwuClass2_0::allCityList);
    const Record place = findCityData(cityName);
    // Leaves only goods that the city does not sell itself.
    for (const Record& sold : place.get(city::goods))
        std::erase(wanted, sold.get(cityGood::goodName));
    const std::string goodName = getRandomStringFromList(wanted);

    // A negative mark raises the selling price, and it replaces any mark the good already has in
    // this city.
    place.edit(city::priceMinusDic)[goodName] = -engine::randomFloat(30, 50);
    announce("<color=#729EE5>{CityName}</color>的<color=#729EE5>{GoodName}</color>需求增加，出售价格上涨", cityName,
             goodName);
}

void holdPromotion() {
    const std::string cityName = getRandomStringFromList(poolForTitle(citiesByRank));
    const std::string goodName = randomElement(findCityData(cityName).get(city::goods)).get(cityGood::goodName);

    goodValueChange(cityName, goodName, -engine::randomFloat(25, 35));
    announce("<color=#729EE5>{CityName}</color>的<color=#729EE5>{GoodName}</color>正在促销，购买价格降低", cityName,
             goodName);
}

} // namespace

void randomEvent() {
    const bool byChance = engine::randomInt(0, oddsPerMonth) == 0;
    game().goodValueRandomEvent = saturatingAdd(game().goodValueRandomEvent, 1);
    // The count takes in months with news too: news by chance leaves it running, and only the
    // seventh month clears it and brings news whatever the draw.
    if (game().goodValueRandomEvent >= monthsUntilCertain)
        game().goodValueRandomEvent = 0;
    else if (!byChance)
        return;

    if (engine::randomInt(0, 2) == 1)
        raiseDemand();
    else
        holdPromotion();
}

void goodValueChange(std::string_view cityName, std::string_view goodName, float changeValue) {
    const auto base = static_cast<float>(staticData::goodsBaseValue(goodName));
    // Reckoned from the base price, not the present one, so repeated changes do not add up. For a
    // base of 200, a change of -30 gives 140, and one of -80 is held at 100.
    const int price = std::clamp(toInt((changeValue + 100) * base / 100), toInt(base * 0.5f), toInt(base * 1.5f));
    const Record place = findCityData(cityName);
    for (const Record& good : place.get(city::goods))
        if (good.get(cityGood::goodName) == goodName) {
            good.set(cityGood::value, price);
            return;
        }
}

} // namespace GoodValueRandomClass

/*
 * Keeps the saved city records in line with the `CityGoodReferen` table and derives from them the
 * list of goods that each city sells. A new game gets its records from the table. A loaded game
 * keeps the records that still match, with their stock and prices, and only gains or loses goods.
 */
#include "market/rules/city_records.h"

#include "core/rules/lookups.h"
#include "core/rules/rule_tables.h"
#include "core/state/game_data.h"
#include "core/state/session.h"

#include <algorithm>

namespace addCityData {
namespace {

void createCities() {
    for (const auto& [cityName, goods] : CityGoodReferen) {
        const Record& place = game().cityData.emplace_back().set(city::cityName, cityName);
        for (const std::string& good : goods)
            AddNewSingleGoodData(place.edit(city::goods), good);
        place.set(city::GongXian, 0);
    }
}

// `unmatched` is a copy that shrinks as records are matched. With records A, B, B, D and a table
// of A, B, C, the second B and D go, and the C left over is added. The stable sort then orders by
// needed contribution and leaves ties as they were.
void reconcileGoods(RecordList& goods, StringList unmatched) {
    // A name is matched once, so a good that is listed twice loses its second record.
    std::erase_if(goods, [&](const Record& good) { return std::erase(unmatched, good.get(cityGood::goodName)) == 0; });
    for (const std::string& good : unmatched)
        AddNewSingleGoodData(goods, good);
    std::ranges::stable_sort(
        goods, {}, [](const Record& good) { return staticData::goodsNeedGongXian(good.get(cityGood::goodName)); });
}

} // namespace

void SyncCityDataFunc() {
    if (game().cityData.empty())
        return createCities();
    for (const Record& place : game().cityData) {
        place.edit(city::GongXian);
        // A city that the table does not name keeps its goods untouched.
        if (const std::string& name = place.get(city::cityName); CityGoodReferen.contains(name))
            reconcileGoods(place.edit(city::goods), CityGoodReferen.at(name));
    }
}

void AddNewSingleGoodData(RecordList& GoodsList, std::string_view goodName) {
    GoodsList.emplace_back()
        .set(cityGood::goodName, goodName)
        .set(cityGood::inventory, returnInventoryWithRank::returnInventoryWithRankFunc(goodName, 0))
        .set(cityGood::value, staticData::goodsBaseValue(goodName));
}

} // namespace addCityData

void dataToolClass::calAllCityGoods() {
    // Cleared first, because the loop below appends and a second call would otherwise double every
    // list.
    session().market.cityGoodsQuestDic.clear();
    for (const Record& place : game().cityData) {
        // The lookup creates the entry, so a city without goods still gets an empty list.
        StringList& sold = session().market.cityGoodsQuestDic[place.get(city::cityName)];
        for (const Record& good : place.get(city::goods))
            sold.push_back(good.get(cityGood::goodName));
    }
}

// Every record with a matching name is replaced; without a match nothing is added.
void dataToolClass::saveCityMarketData(std::string_view cityName, const Record& goodData) {
    const Record place = findCityData(cityName);
    for (Record& good : place.edit(city::goods))
        if (good.get(cityGood::goodName) == goodData.get(cityGood::goodName))
            good = goodData;
}

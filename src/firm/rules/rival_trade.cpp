#include "firm/rules/rival_trade.h"

#include "core/rules/calendar.h"
#include "core/rules/city_data.h"
#include "core/rules/notices.h"
#include "core/rules/world_tables.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/city.h"
#include "core/state/records/rival.h"
#include "core/state/session.h"
#include "firm/rules/firm_data.h"
#include "firm/rules/founding.h"
#include "firm/rules/techs.h"
#include "market/rules/selling_price.h"

#include <algorithm>
#include <ranges>

namespace EnemyFlagNodeClass {
namespace {

constexpr float takingsPerPower = 7500;
constexpr float takingsPerLoad = 4000;
constexpr float smallestLoad = 100;
constexpr float largestLoad = 1000;

/// Returns the takings, which stop at the end of the int range however large the cargo.
int sellCargo(const Record& firm, std::string_view cityName) {
    std::int64_t takings = 0;
    for (const auto& [good, held] : firm.get(rival::GoodData)) {
        // A rival buys what a city has; a save may bring a load of less than none, which is none.
        const int units = std::max(held, 0);
        takings += std::int64_t{units} * dataToolClass::findSellValueInCity(good, cityName);
        dataToolClass::ChangeCityGoodData(Trade::Sell, good, units, cityName);
    }
    firm.set(rival::GoodData, {});
    return toInt(takings);
}

void growOn(const Record& firm, float takings) {
    firm.set(rival::Zhangkongli, std::min(firm.get(rival::Zhangkongli) + takings / takingsPerPower, ZhangkongMax()));
    firm.set(rival::LoadMax, std::min(firm.get(rival::LoadMax) + takings / takingsPerLoad, largestLoad));
    firm.add(rival::Money, takings);
}

float branchCost(std::string_view cityName) {
    return static_cast<float>(createFirmWindowClass::RankToFirmCost(GetCityData::RankByName(cityName)));
}

/// The cities that are too dear keep their place on the list.
void foundFirstAffordableBranch(std::string_view rivalId, const Record& firm) {
    StringList& waiting = firm.edit(rival::WaitFirmCityList);
    const auto affordable = std::ranges::find_if(
        waiting, [&](const std::string& cityName) { return firm.get(rival::Money) >= branchCost(cityName); });
    if (affordable == waiting.end())
        return;
    const std::string cityName = *affordable;
    waiting.erase(affordable);
    firm.add(rival::Money, -branchCost(cityName));
    firm.edit(rival::HaveFirmCityList).push_back(cityName);
    GetCityData::FirmsDataByName(cityName).push_back(firmTool::newCityFirm(rivalId));
    notices::sideMessage(trans("<color=#FDFF92>{EnemyName}</color>在<color=#FDFF92>{CityName}</color>成立了新商号",
                               {{"EnemyName", firmTool::FirmNameTrans(rivalId)}, {"CityName", trans(cityName)}}));
    session().events.emplace_back(event::BranchesChanged{});
}

/// Rivals win a city's favour faster as the years go by.
int contributionPerPurchase() {
    const int year = dateTextClass::returnYMDInt(game().date).year;
    return year < 20 ? 1 : year < 50 ? 2 : 3;
}

/// The finest goods first, until the stock of one of them fills the caravan.
void buyCargo(const Record& firm, std::string_view cityName) {
    if (firm.get(rival::LoadMax) == 0)
        firm.set(rival::LoadMax, smallestLoad);
    int room = toInt(firm.get(rival::LoadMax));
    const int contribution = contributionPerPurchase();
    for (const Record& offer :
         GetCityData::GoodsDataByData(dataToolClass::findCityData(cityName)) | std::views::reverse) {
        const std::string good = offer.get(cityGood::goodName);
        const StringIntMap& contributions = firm.get(rival::CityGongxian);
        if (contributions.get(cityName) < staticData::goodsNeedGongXianOrZero(good))
            continue;
        const int wanted = room / staticData::goodsBaseWeight(good);
        if (wanted < 1)
            continue;
        firm.add(rival::TotalGongxian, contribution);
        int& inCity = firm.edit(rival::CityGongxian)[cityName];
        inCity = saturatingAdd(inCity, contribution);
        // A stock below none sells nothing.
        const int bought = std::clamp(offer.get(cityGood::inventory), 0, wanted);
        firm.edit(rival::GoodData)[good] = bought;
        dataToolClass::ChangeCityGoodData(Trade::Buy, good, bought, cityName);
        if (bought == wanted)
            return;
        room -= bought * staticData::goodsBaseWeight(good);
    }
}

} // namespace

float ZhangkongMax() {
    constexpr auto tech = ShanghaoKejiEnum::ZhangkongLi;
    return GetFirmTech::TechEffectValue(tech, GetFirmTech::TechMaxLv(tech)) * 0.5f;
}

void arrive(std::string_view rivalId) {
    const Record firm = game().EnemyData.at(rivalId);
    const std::string cityName = firm.get(rival::TargetCity);
    firm.set(rival::InCity, cityName);
    firm.edit(rival::CityGongxian)[cityName] += 0; // From now on the city knows the firm.
    if (!firm.get(rival::GoodData).empty()) {
        growOn(firm, static_cast<float>(sellCargo(firm, cityName)));
        foundFirstAffordableBranch(rivalId, firm);
    }
    buyCargo(firm, cityName);
}

} // namespace EnemyFlagNodeClass

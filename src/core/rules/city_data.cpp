/*
 * Reads a city from two sources: its record holds contribution, market and firms, while the static
 * table holds province and rank. The reads by name mostly look up the record and hand it to their
 * counterpart by data. Purchases are counted here too, and `TotalBuyNumByData` turns them into
 * contribution through `rewardPurchases`.
 */
#include "core/rules/city_data.h"

#include "core/rules/awards.h"
#include "core/rules/ledger.h"
#include "core/rules/notices.h"
#include "core/services/texts.h"
#include "core/state/numbers.h"
#include "core/state/records/branch.h"
#include "core/state/session.h"

namespace GetCityData {
namespace {

constexpr int unitsPerContribution = 25;

void rewardPurchases(const std::string& cityName, int total, int gain) {
    // Granted before the message below, so a voucher that it earns is announced first.
    getAward::AddGongxian(gain, cityName);
    notices::sideMessage(trans("{CityName}的商品总购买数量达到{Value}，城市贡献+{Value2}",
                               {{"CityName", colored(trans(cityName), textColor::sideMessageEmphasis)},
                                {"Value", toolClass::returnShortMoney(total)},
                                {"Value2", gain}}));
}

} // namespace

std::string CityName(const Record& currntCityData) {
    return currntCityData.get(city::cityName);
}

bool IsChangAn(const Record& currntCityData) {
    return currntCityData.get(city::cityName) == staticData::capital;
}

int GongxianByData(const Record& currntCityData) {
    return currntCityData.at(city::GongXian);
}

int GongxianByName(std::string_view CityName) {
    return GongxianByData(findCityData(CityName));
}

int MarketScaleByData(const Record& currntCityData) {
    return currntCityData.at(city::markrtScale);
}

int MarketScaleByName(std::string_view CityName) {
    return MarketScaleByData(findCityData(CityName));
}

RecordList& GoodsDataByData(const Record& currntCityData) {
    return currntCityData.at(city::goods);
}

RecordList& FirmsDataByData(const Record& currntCityData) {
    return currntCityData.edit(city::FirmsData);
}

RecordList& FirmsDataByName(std::string_view CityName) {
    const Record city = findCityData(CityName);
    if (city.empty()) {
        // The caller gets a reference, so the list has to outlive this call. It is emptied each
        // time so that nothing an earlier caller put in shows up, which also means a reference
        // kept from before loses its contents.
        RecordList& nowhere = session().market.firmsOfNowhere;
        nowhere.clear();
        return nowhere;
    }
    return FirmsDataByData(city);
}

bool HaveFirmByName(std::string_view CityName) {
    return dataToolClass::findSelfFirmData(CityName).at(branch::establish);
}

std::string FuString(std::string_view CityName) {
    return std::string(dataToolClass::findCityDataStatic(CityName).belong);
}

std::string RankByName(std::string_view CityName) {
    return std::string(dataToolClass::findCityDataStatic(CityName).rank);
}

int TotalBuyNumByData(const Record& currentCityData, int ChangeValue) {
    const int before = currentCityData.edit(city::TotalBuyNum);
    // The default of 0 makes the call a plain query, and a negative change never lowers the count.
    if (ChangeValue <= 0) {
        return before;
    }
    const int total = currentCityData.add(city::TotalBuyNum, ChangeValue);
    // Counts the multiples of 25 passed, several at once if need be: from 40 to 130 gives 5 - 1 =
    // 4, while from 26 to 49 gives 0 and no message.
    if (const int gain = total / unitsPerContribution - before / unitsPerContribution; gain != 0) {
        rewardPurchases(CityName(currentCityData), total, gain);
    }
    return total;
}

} // namespace GetCityData

std::string GetGoodData::GoodName(const Record& GoodData) {
    return GoodData.get(cityGood::goodName);
}

int GongxianDataClass::FuGongxian(std::string_view FuNameEnumValue) {
    int total = 0;
    for (const CityStaticRecord& city : staticData::cityDataStatic) {
        // The capital has no record to read a contribution from, so it is left out of its
        // province's sum.
        if (city.belong == FuNameEnumValue && city.cityName != staticData::capital) {
            total = saturatingAdd(total, GetCityData::GongxianByName(city.cityName));
        }
    }
    return total;
}

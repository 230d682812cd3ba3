/*
 * Prices and carries out the purchase of a good's remaining national market. The share from
 * nationalShare feeds buyOutCost, and buyOut takes the resulting cost as given: it tests neither
 * the share nor the balance, so both are for the caller to settle first.
 */
#include "firm/rules/buy_out.h"

#include "core/rules/ledger.h"
#include "core/rules/lookups.h"
#include "core/rules/world_tables.h"
#include "core/state/numbers.h"
#include "firm/rules/control.h"
#include "firm/rules/firm_data.h"
#include "firm/rules/shares.h"
#include "firm/rules/tribute.h"
#include "market/rules/selling_price.h"

using dataToolClass::findCitysHaveSomeGood;
using firmTool::playerFirm;

namespace ShanghaoLongduanWindow {
namespace {

constexpr float premium = 3;
/// More than the market of any good in any city.
constexpr int LongduanEdu = 10'000'000;

} // namespace

float nationalShare(std::string_view good) {
    const StringList cities = findCitysHaveSomeGood(good);
    // Also keeps the division below from dividing by zero.
    if (cities.empty())
        return 0;
    float held = 0;
    for (const std::string& city : cities)
        held += firmTool::GoodZhangkongInCity(city, good, playerFirm);
    // Counts the same market volume for each city that sells the good.
    const int volume = firmTool::marketVolume(good) * static_cast<int>(cities.size());
    return MathClass::FloatPointNums(held / static_cast<float>(volume), 3);
}

float buyOutCost(std::string_view good, float share) {
    // At a share of 0.6, 40 percent is missing; with a base value of 100 and 5 cities the cost is
    // about 40 * 100 * 5 * 3 = 60,000.
    const float missingPercent = (1 - share) * 100;
    return missingPercent * static_cast<float>(staticData::goodsBaseValue(good)) *
           static_cast<float>(findCitysHaveSomeGood(good).size()) * premium;
}

void buyOut(std::string_view good, float cost) {
    toolClass::addMoney(-cost, moneyType::Shougou);
    JingongWindowClass::JianbingwenshuChange(-1);
    for (const std::string& city : findCitysHaveSomeGood(good)) {
        // Clearing comes first because an increase is capped at the free volume: only once the
        // other holdings are at 0 can the player's increase take the whole market.
        for (const std::string& firm : firmTool::CityFirmsRank(dataToolClass::findCityData(city)))
            firmTool::AddZhangkong(city, good, -LongduanEdu, firm, true, 0);
        firmTool::AddZhangkong(city, good, LongduanEdu, playerFirm, true, 0);
    }
}

} // namespace ShanghaoLongduanWindow

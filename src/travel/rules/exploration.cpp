/*
 * Exploring gives at most one find. searchCity first tries the props that the city can yield, and
 * when none turns up it rolls once for money, a voucher, goods or nothing. The helpers both change
 * the game and queue the alert that reports it. The cost is separate, in payForExploring, which
 * goes through PilaoChange and can therefore collapse the caravan.
 */
#include "travel/rules/exploration.h"

#include "core/rules/caravan_cargo.h"
#include "core/rules/city_goods.h"
#include "core/rules/header.h"
#include "core/rules/ledger.h"
#include "core/rules/notices.h"
#include "core/rules/random_picks.h"
#include "core/rules/world_tables.h"
#include "core/services/texts.h"
#include "core/state/enum_names.h"
#include "core/state/game_data.h"
#include "travel/rules/cargo_room.h"
#include "travel/rules/fatigue.h"
#include "travel/rules/team_props.h"

#include <fmt/format.h>

namespace CityTansuoWindowClass {
namespace {

using LanguageData::blankTrans;
using notices::queueAlert;

constexpr int propChanceInTen = 3;
// Where each lesser find ends on a roll from 0 to 100. The rest is the city's second good.
constexpr float nothingBelow = 10;
constexpr float moneyBelow = 25;
constexpr float voucherBelow = 30;
constexpr float firstGoodBelow = 70;
// A purse, for each title held.
constexpr float smallestPurse = 200;
constexpr float largestPurse = 500;

void takeProp(std::string_view name) {
    queueAlert(trans("发现了商队道具") + ": " + trans(name) + "!");
    game().TeamPropList.emplace_back(name);
    notices::queueSpeech({trans("太好了！发现了新的商队道具：{PropName}", {{"PropName", trans(name)}}),
                          TeamPropWindowClass::PropEffect(name), trans("这对以后的发展肯定大有裨益！")});
    // Sets what follows the queued alerts: the dialogue with the speech queued above.
    notices::afterAlerts(AfterAlert::openDialogue);
    UIClass::RefreshUITopRight();
}

// Props are tried in table order with a roll for each one, and the first success ends the search.
// With two obtainable props the chance of a find is 1 - 0.7 * 0.7, or 51 percent.
bool findProp(std::string_view cityName) {
    for (const TeamPropWindowClass::PropSource& prop : TeamPropWindowClass::PropGetData) {
        if (prop.City == cityName && isObtainable(prop) &&
            RandomClass::ReturnRangeRandomInt(1, 10) <= propChanceInTen) {
            takeProp(enumName(prop.PropName));
            return true;
        }
    }
    return false;
}

void findMoney() {
    // The third argument rises with the title: title 0 passes 2 and title 3 passes 5.
    const int purse = RandomClass::ReturnRangeRandomInt(smallestPurse, largestPurse, game().title + 2);
    toolClass::addMoney(purse, moneyType::TansuoIncome);
    queueAlert(trans("本次探索发现") + ": " + toolClass::returnShortMoney(purse) + blankTrans() + trans("文"));
}

void findVoucher() {
    ++game().RefreshRenwuQuan;
    queueAlert(trans("本次探索发现") + ": " + blankTrans() + trans("任务刷新券"));
}

void findGoods(const std::string& good, std::string_view format) {
    const int count = RandomClass::ReturnRangeRandomInt(1, 2);
    queueAlert(fmt::format(fmt::runtime(format), trans("本次探索发现"), count, blankTrans(), trans(good)));
    // The find is announced before this check, so the player learns what has to be left behind. It
    // is all or nothing: with room for 15, two pieces of weight 10 are both left, though one would
    // fit.
    if (goodMenuWindowClass::CalRestLoad() < count * staticData::goodsBaseWeight(good))
        return queueAlert("商队载重量不足，无法带走");
    dataToolClass::changePlayerGoodsOnly(good, count);
}

} // namespace

void searchCity(std::string_view cityName) {
    if (findProp(cityName))
        return;
    // The city needs an entry with two goods, since at() throws for a missing key or index.
    const StringList& goods = addCityData::CityGoodReferen.at(std::string(cityName));
    // The gaps between the bounds are the chances: 10 for nothing, 15 for money, 5 for a voucher,
    // 40 for the first good and 30 for the second. A roll of 27 is past moneyBelow and gives the
    // voucher.
    const float roll = engine::randomFloat(0, 100);
    if (roll < nothingBelow)
        queueAlert("本次探索没有收获");
    else if (roll < moneyBelow)
        findMoney();
    else if (roll < voucherBelow)
        findVoucher();
    else if (roll < firstGoodBelow)
        findGoods(goods.at(0), "{0}:  {1}{2}{3}");
    else
        findGoods(goods.at(1), "{0}: {1}{2}{3}");
}

void payForExploring() {
    playerMoveClass::PilaoChange(explorationFatigue);
}

} // namespace CityTansuoWindowClass

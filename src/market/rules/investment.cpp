#include "market/rules/investment.h"

#include "core/rules/city_data.h"
#include "core/rules/ledger.h"
#include "core/rules/rule_tables.h"
#include "core/rules/static_data.h"
#include "core/services/alerts.h"
#include "core/services/header.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"

#include <fmt/format.h>

#include <algorithm>

namespace investWindowClass {
namespace {

/// The levels that stand for a city's second, third and fourth goods.
constexpr std::array unlockingLevels{1, 3, 5};

void announce(const Record& town, int oldLevel, int newLevel) {
    const std::string blank = LanguageData::blankTrans();
    alertWindowClass::addNewAlert(
        fmt::format("{0}{1}{2}{1}{3}", trans(town.get(city::cityName)), blank, trans("商业等级提升至"), newLevel));
    if (std::ranges::any_of(unlockingLevels, [&](int level) { return oldLevel < level && level <= newLevel; }))
        alertWindowClass::addNewAlert("解锁了新的商品");
}

} // namespace

int highestLevelOnOffer() {
    return game().firstInvest ? staticData::investMaxLevel : 1;
}

bool isInvestmentFree() {
    return (game().firstInvestFinger && game().openTutorial) || !game().firstInvest;
}

int worthOfLevels(const Record& town, int level) {
    const std::string rank = GetCityData::RankByName(town.get(city::cityName));
    return upgradeCostClass::returnInvestTotalCost(town.get(city::comLv), level, rank);
}

int investmentCost(const Record& town, int level) {
    return isInvestmentFree() ? 0 : worthOfLevels(town, level);
}

bool unlocksAGood(int level) {
    return std::ranges::find(unlockingLevels, level) != unlockingLevels.end();
}

std::string goodUnlockedAt(const Record& town, int level) {
    const RecordList& goods = town.get(city::goods);
    for (std::size_t i = 0; i < unlockingLevels.size() && i + 1 < goods.size(); ++i)
        if (unlockingLevels[i] == level)
            return goods[i + 1].get(cityGood::goodName);
    return {};
}

void invest(const Record& town, int level) {
    toolClass::addMoney(-investmentCost(town, level), moneyType::investCity);
    announce(town, town.get(city::comLv), level);
    town.set(city::comLv, level);
    if (!game().firstInvest) {
        game().firstInvest = true;
        tishiClass::refreshTishi();
    }
}

} // namespace investWindowClass

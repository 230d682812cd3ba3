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

namespace investWindowClass {
namespace {

// The market sells a good by the player's contribution to the city, whatever its level, so the news of a level
// names no good.
void announce(const Record& town, int newLevel) {
    const std::string blank = LanguageData::blankTrans();
    alertWindowClass::addNewAlert(
        fmt::format("{0}{1}{2}{1}{3}", trans(town.get(city::cityName)), blank, trans("商业等级提升至"), newLevel));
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

void invest(const Record& town, int level) {
    toolClass::addMoney(-investmentCost(town, level), moneyType::investCity);
    announce(town, level);
    town.set(city::comLv, level);
    if (!game().firstInvest) {
        game().firstInvest = true;
        tishiClass::refreshTishi();
    }
}

} // namespace investWindowClass

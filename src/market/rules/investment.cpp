/*
 * Raises a city's commercial level for money. `checkInvest` tests the level and the cash and
 * returns a quote; `invest` repeats that check before it pays, announces and records the new
 * level. The `firstInvest` flag, set by the first success, both opens the higher levels and ends
 * the free first investment.
 */
#include "market/rules/investment.h"

#include "core/rules/city_data.h"
#include "core/rules/ledger.h"
#include "core/rules/lookups.h"
#include "core/rules/notices.h"
#include "core/rules/rule_tables.h"
#include "core/rules/static_data.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"

#include <fmt/format.h>

namespace investWindowClass {
namespace {

// The market sells a good by the player's contribution to the city, whatever its level, so the news of a level
// names no good.
void announce(const Record& town, int newLevel) {
    const std::string blank = LanguageData::blankTrans();
    notices::queueAlert(
        fmt::format("{0}{1}{2}{1}{3}", trans(town.get(city::cityName)), blank, trans("商业等级提升至"), newLevel));
}

} // namespace

int highestLevelOnOffer() {
    // Until the first investment only level 1 can be chosen, in any city.
    return game().firstInvest ? staticData::investMaxLevel : 1;
}

bool isInvestmentFree() {
    // Free before the first investment, and also while `firstInvestFinger` is set during the
    // tutorial.
    return (game().firstInvestFinger && game().openTutorial) || !game().firstInvest;
}

// Priced from the town's present level up to `level`, so the same target costs differently once
// the town has risen.
int worthOfLevels(const Record& town, int level) {
    const std::string rank = GetCityData::RankByName(town.get(city::cityName));
    return upgradeCostClass::returnInvestTotalCost(town.get(city::comLv), level, rank);
}

int investmentCost(const Record& town, int level) {
    return isInvestmentFree() ? 0 : worthOfLevels(town, level);
}

Checked<InvestQuote> checkInvest(const InvestArgs& investment) {
    const Record town = dataToolClass::findCityData(investment.city);
    // The target must lie above the present level: a town at 3 refuses 3 and accepts 4 if that is
    // on offer.
    if (investment.level <= town.get(city::comLv) || investment.level > highestLevelOnOffer())
        return Refusal{"投资等级已达上限"};
    // The quote carries both the full worth and the price charged, so a free investment still
    // shows its value.
    const InvestQuote quote{worthOfLevels(town, investment.level), investmentCost(town, investment.level)};
    if (game().money < static_cast<float>(quote.cost))
        return Refusal{"银两不足"};
    return quote;
}

void invest(const InvestArgs& investment) {
    // Must precede the changes below, because the price depends on the town's level and on
    // `firstInvest`, and both are about to change.
    const Checked<InvestQuote> quote = checkInvest(investment);
    if (!quote)
        return notices::refuse(quote.refusal());
    const Record town = dataToolClass::findCityData(investment.city);
    toolClass::addMoney(-quote->cost, moneyType::investCity);
    announce(town, investment.level);
    town.set(city::comLv, investment.level);
    game().firstInvest = true;
}

} // namespace investWindowClass

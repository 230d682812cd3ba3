/*
 * Changes the control that firms hold over goods outside the monthly growth. AddZhangkong splits
 * by the sign of the change: decreases go to lowerControl, which also bars the firms it hits, and
 * increases go to raiseControl, which is bound by the free volume. Starting and releasing a good
 * only edit the list of started goods in the player's entry, which the monthly update reads for
 * growth and upkeep.
 */
#include "firm/rules/control.h"

#include "core/rules/city_data.h"
#include "core/rules/ledger.h"
#include "core/rules/notices.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "firm/rules/firm_data.h"
#include "firm/rules/shares.h"

using GetFirmData::ZhangkongData;

namespace firmTool {
namespace {

constexpr int startCostFactor = 10;
constexpr int daysPerBarredMonth = 31;

/// One good in one city.
struct Market {
    // Views, not copies: the strings passed in must outlive the call that uses them.
    std::string_view city;
    std::string_view good;
};

void reportChange(std::string_view text, Market market, std::string_view firm, std::int64_t amount) {
    notices::queueAlert(trans(text, {{"EnemyName", colored(FirmNameTrans(firm))},
                                     {"CityName", colored(trans(market.city))},
                                     {"GoodName", colored(trans(market.good))},
                                     {"Money", toolClass::returnShortMoney(amount)}}));
}

// `change` is negative. `ofPlayer` picks the side: either the player's entry or those of all
// rivals in the city.
void lowerControl(Market market, int change, bool ofPlayer, bool quietly, int barredMonths) {
    for (const Record& entry : GetCityData::FirmsDataByName(market.city)) {
        if (GetFirmData::isPlayers(entry) != ofPlayer)
            continue;
        const std::string& firm = GetFirmData::FirmName(entry);
        // A reference into the stored map, so the assignment below changes the game state.
        int& held = ZhangkongData(entry)[market.good];
        const int before = held;
        // With 300 held and a change of -500, the result is 0 and the alert reports 300.
        held = std::max(0, held + change);
        if (!quietly) {
            // What was taken is told, not what was asked: a firm that held none of the good has lost nothing, though
            // it is barred all the same.
            if (before > 0)
                reportChange("{EnemyName}在{CityName}的{GoodName}掌控额度减少了{Money}文", market, firm, before - held);
            if (barredMonths > 0)
                reportBar(market.city, firm, barredMonths);
        }
        // Set even for a quiet change. Two months give today's date + 62, and takeRivalsTurn still
        // counts that last day as barred. The new date replaces an earlier one.
        game().EnemyZhangkongForbid[firm][market.city] = game().date + barredMonths * daysPerBarredMonth;
    }
}

void raiseControl(Market market, int change, std::string_view firm, bool quietly) {
    const RecordList& firms = GetCityData::FirmsDataByName(market.city);
    // Measured before anything is added: with 120 free, a change of 500 gives 120.
    const int gain = std::min(freeVolume(firms, market.good), change);
    for (const Record& entry : firms)
        if (GetFirmData::FirmName(entry) == firm)
            ZhangkongData(entry)[market.good] += gain;
    if (!quietly)
        reportChange("{EnemyName}在{CityName}的{GoodName}掌控额度增加了{Money}文", market, firm, gain);
}

} // namespace

int controlStartCost(std::string_view good) {
    // A base value of 30 gives a start cost of 300.
    return staticData::goodsBaseValue(good) * startCostFactor;
}

// Neither the balance nor an earlier start is checked here. Callers must rule out a good that is
// already listed, since upkeepIn charges once per listing.
void startControl(const Record& playerEntry, std::string_view good) {
    toolClass::addMoney(-controlStartCost(good), moneyType::ZhangkongCost);
    GetFirmData::StartZhangkong(playerEntry).emplace_back(good);
}

void releaseControl(const Record& playerEntry, std::string_view good) {
    // Removes the good wherever it is listed; a good that is not listed changes nothing.
    std::erase(GetFirmData::StartZhangkong(playerEntry), good);
}

void reportBar(std::string_view cityName, std::string_view firm, int months) {
    notices::queueAlert(trans("与此同时,{EnemyName}{Month}个月内无法在{CityName}展开商品掌控",
                              {{"EnemyName", colored(FirmNameTrans(firm))},
                               {"Month", colored(std::to_string(months))},
                               {"CityName", colored(trans(cityName))}}));
}

void AddZhangkong(std::string_view CityName, std::string_view GoodName, int ChangeValue, std::string_view FirmNameA,
                  bool IsAllCelue, int Month) {
    // A change of 0 takes the increase path, where `Month` plays no part and no firm is barred.
    if (ChangeValue < 0)
        lowerControl({CityName, GoodName}, ChangeValue, FirmNameA == playerFirm, IsAllCelue, Month);
    else
        raiseControl({CityName, GoodName}, ChangeValue, FirmNameA, IsAllCelue);
}

} // namespace firmTool

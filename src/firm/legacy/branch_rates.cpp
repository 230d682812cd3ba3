/*
 * Computes the rates, level caps and caravan takings of branches. A base rate adds up a starting
 * value, a bonus for the player's home city and a share for an heirloom's level; growth also
 * counts the branch's level. The full rate adds the manager's ability to that base. Nothing is
 * cached, so a result follows the current game state at the time of the call.
 */
#include "firm/legacy/branch_rates.h"

#include "core/rules/lookups.h"
#include "core/rules/static_data.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/branch.h"
#include "core/state/records/person.h"
#include "family/rules/heirloom_effects.h"
#include "firm/rules/firm_data.h"

// A rank that is not in the table gets 10, which is one more than "cun" allows.
int returnFirmMaxLvClass::returnFirmMaxLv(std::string_view rank) {
    static const StringIntMap caps{{"huang", 60}, {"zhou", 41}, {"jun", 25}, {"xian", 17}, {"zhen", 12}, {"cun", 9}};
    return caps.get(rank, 10);
}

namespace returnFirmRateClass {
namespace {

float rounded(float rate) {
    return MathClass::FloatPointNums(rate, 2);
}

float atHome(std::string_view cityName, float bonus) {
    return cityName == game().playerBase ? bonus : 0;
}

float fromHeirloom(std::string_view heirloom, float perLevel) {
    return perLevel * static_cast<float>(game().heirLoomDic.get(heirloom));
}

// The divisor is the number of ability points that make up one point of the rate: 25 points over
// 10 add 2.5, and 11 points over 55 add 0.2.
float fromManager(std::string_view cityName, Key<int> ability, float abilityPerPoint) {
    return static_cast<float>(GetFirmData::branchManager(cityName).get(ability)) / abilityPerPoint;
}

} // namespace

float returnBaseChengzhangRate(std::string_view cityName) {
    // A level below zero counts as zero, so it cannot pull the growth rate under its starting
    // value.
    const int level = std::max(0, dataToolClass::findSelfFirmData(cityName).get(branch::firmLv));
    return rounded(staticData::growSpeedInit + atHome(cityName, 1) +
                   staticData::firmLvAddChengzhang * static_cast<float>(level) +
                   fromHeirloom("sinan", HeirloomWindowClass::sinanAdd));
}

// The base is already rounded when the manager's part is added, and the sum is rounded again. The
// commission and reputation rates are built the same way.
float returnChengzhangRate(std::string_view cityName) {
    return rounded(returnBaseChengzhangRate(cityName) + fromManager(cityName, person::koucai, 10));
}

float returnBaseYongjinRate(std::string_view cityName) {
    return rounded(staticData::moneyRateInit + atHome(cityName, 0.1f) +
                   fromHeirloom("jubaopen", HeirloomWindowClass::jubaopenAdd));
}

float returnYongjinRate(std::string_view cityName) {
    return rounded(returnBaseYongjinRate(cityName) + fromManager(cityName, person::guanli, 55));
}

float returnBaseShangyuRate(std::string_view cityName) {
    return rounded(staticData::fameAddInit + atHome(cityName, 0.5f) +
                   fromHeirloom("yucipaibian", HeirloomWindowClass::paibianAdd));
}

float returnShangyuRate(std::string_view cityName) {
    return rounded(returnBaseShangyuRate(cityName) + fromManager(cityName, person::meili, 55));
}

} // namespace returnFirmRateClass

// The bracket's amount applies to all of the levels, not just to those above the threshold, so
// takings jump there: level 20 gives 42000, level 21 gives 65000, and level 31 gives 126000.
int returnFirmTeamIncomeClass::returnFirmTeamIncome(int teamLv) {
    const int perLevel = teamLv < 21 ? 2000 : teamLv < 31 ? 3000 : 4000;
    return perLevel * teamLv + 2000;
}

int GetFirmTech::ShangyuLv() {
    return game().FirmTech["ShangyuLv"];
}

int GetFirmTech::ZaoyaoFailLv() {
    return game().FirmTech["ZaoyaoFailLv"];
}

// Level 0 still gives 0.1, and level 3 gives 0.4.
float firmTool::BaseShangyuLv() {
    return 0.1f + 0.1f * static_cast<float>(GetFirmTech::ShangyuLv());
}

std::string firmTool::returnFirmNameWithRank(std::string_view rank) {
    const auto origin = std::ranges::find(enemyFirmNameOrigin, rank, &RivalOrigin::rank);
    // A rank without a rival ends the search at `end()`, which must not be dereferenced, hence the
    // test before the id is read.
    return origin == enemyFirmNameOrigin.end() ? "" : FirmNameTrans(origin->id);
}

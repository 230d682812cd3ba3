#pragma once

// The rates of the earlier firm system, in which a branch had a level and caravans of its own.

#include <string>
#include <string_view>

namespace returnFirmMaxLvClass {
/// The highest level of a branch in a city of that rank.
int returnFirmMaxLv(std::string_view rank);
} // namespace returnFirmMaxLvClass

/// Each rate comes without the branch's manager, as the base, and with.
namespace returnFirmRateClass {

/// Growth.
float returnBaseChengzhangRate(std::string_view cityName);
float returnChengzhangRate(std::string_view cityName);
/// Commission.
float returnBaseYongjinRate(std::string_view cityName);
float returnYongjinRate(std::string_view cityName);
/// Reputation.
float returnBaseShangyuRate(std::string_view cityName);
float returnShangyuRate(std::string_view cityName);

} // namespace returnFirmRateClass

namespace returnFirmTeamIncomeClass {
/// What a branch's caravan of that level takes in a month.
int returnFirmTeamIncome(int teamLv);
} // namespace returnFirmTeamIncomeClass

namespace returnFirmTeamLvMaxClass {
/// A caravan cannot outgrow its branch.
inline int returnFirmTeamLvMax(int firmLv) {
    return firmLv;
}
} // namespace returnFirmTeamLvMaxClass

/// The levels of two techs that cannot be researched.
namespace GetFirmTech {
int ShangyuLv();
int ZaoyaoFailLv();
} // namespace GetFirmTech

namespace firmTool {
/// The reputation rate that the first of them gives.
float BaseShangyuLv();
/// The name of the rival that is at home in cities of that rank.
std::string returnFirmNameWithRank(std::string_view rank);
} // namespace firmTool

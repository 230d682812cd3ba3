/*
 * Works out the firm's figures afresh on each call, so a new tech level or officer counts at once.
 * Branch figures add the manager's skill to the effect of a tech. Officer figures combine
 * intelligence with one office skill and stop at 100.
 */
#include "firm/rules/rates.h"

#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/person.h"
#include "core/state/records/rival.h"
#include "firm/rules/firm_data.h"
#include "firm/rules/techs.h"

#include <algorithm>

using GetFirmTech::currentEffect;
using MathClass::FloatPointNums;

namespace firmTool {
namespace {

// A manager with 40 in Shangxue adds 400 control a month; one with 60 in Suanshu adds 3 percentage
// points of commission.
constexpr float powerPerBusiness = 10;
constexpr float commissionPerArithmetic = 0.05f;

float ability(const Record& holder, Key<int> key) {
    return static_cast<float>(holder.get(key));
}

/// What an officer achieves, in percent: a part of their intelligence and a multiple of the office's own skill.
float officePercent(const Record& holder, float intelligencePerPoint, Key<int> skill, float skillWeight) {
    // Intelligence is divided, so a larger intelligencePerPoint makes it count for less. For
    // JiagezhanRateOf, 75 and 30 give 25 + 64.5 = 89.5, while 90 and 40 give 116, which is cut to
    // 100.
    return std::min(100.0f,
                    ability(holder, person::Zhili) / intelligencePerPoint + ability(holder, skill) * skillWeight);
}

} // namespace

int MaxFirmsNum() {
    return toInt(currentEffect(ShanghaoKejiEnum::ShanghaoMax));
}

float controlQuota() {
    return currentEffect(ShanghaoKejiEnum::ZhangkongEDu);
}

float BaseZhangkongli() {
    return currentEffect(ShanghaoKejiEnum::ZhangkongLi);
}

float CityZhangkongli(std::string_view CityName) {
    const float bonus = ability(GetFirmData::branchManager(CityName), person::Shangxue) * powerPerBusiness;
    return FloatPointNums(BaseZhangkongli() + bonus, 2);
}

float ReturnEnemyZhangkongli(std::string_view FirmName) {
    // A rival's power only grows, from what it starts with; a save may bring less than none, which would take away.
    return std::max(0.0f, game().EnemyData.at(FirmName).get(rival::Zhangkongli));
}

float BaseYongjinLv() {
    return currentEffect(ShanghaoKejiEnum::YongjinLv);
}

float CityYongjinLv(std::string_view CityName) {
    const float bonus = ability(GetFirmData::branchManager(CityName), person::Suanshu) * commissionPerArithmetic;
    // The sum is rounded here, but managersYongjinLv rounds the manager's part alone, so the two
    // need not add up exactly if the base has finer decimals.
    return FloatPointNums(BaseYongjinLv() + bonus, 1);
}

float managersYongjinLv(std::string_view CityName) {
    return FloatPointNums(ability(GetFirmData::branchManager(CityName), person::Suanshu) * commissionPerArithmetic, 1);
}

float DazhangguiEffect() {
    // With 80 in Zhili and 90 in Suanshu this is 16 + 45 = 61 percent.
    return FloatPointNums(
        officePercent(GetFirmData::officer(choosePeopleTypeEnum::DaZhanggui), 5, person::Suanshu, 0.5f), 1);
}

float JiagezhanRate() {
    return JiagezhanRateOf(GetFirmData::officer(choosePeopleTypeEnum::Moushi));
}

float JiagezhanRateOf(const Record& strategist) {
    return officePercent(strategist, 3, person::Moulue, 2.15f);
}

float ZaoyaoRate() {
    return officePercent(GetFirmData::officer(choosePeopleTypeEnum::Moushi), 10, person::Moulue, 1.3f);
}

} // namespace firmTool

/*
 * Builds the mansion level by level and moves the family home. deposit shifts goods from the cargo
 * into the counters for the next level; buildNextLevel pays the money, raises homeLv and empties
 * those counters. Since nextStep reads homeLv each time, the wanted goods and the price change the
 * moment the level rises. buildNextLevel does not look at the counters, so its caller has to know
 * that they are full.
 */
#include "family/rules/mansion.h"

#include "core/rules/chronicle.h"
#include "core/rules/city_data.h"
#include "core/rules/ledger.h"
#include "core/rules/rule_tables.h"
#include "core/services/header.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "family/rules/education.h"
#include "market/rules/cargo.h"
#include "people/rules/living_family.h"

#include <algorithm>
#include <utility>

namespace homeDataClass {
namespace {

/// By the level that the mansion has.
constexpr std::array<Need, homeLvMax> needs{{
    {20'000, "mucai", "shitou", 10},         {40'000, "mucai", "shitou", 12},
    {60'000, "mucai", "shitou", 14},         {75'000, "shitou", "daogu", 16},
    {100'000, "mucai", "xiaomai", 18},       {120'000, "tiekuangshi", "hongshu", 20},
    {150'000, "tiekuangshi", "mianhua", 22}, {200'000, "tiekuangshi", "shoujuan", 24},
    {260'000, "lazhu", "tongkuangshi", 26},  {320'000, "tongkuangshi", "larou", 28},
    {400'000, "tongkuangshi", "hetao", 30},  {500'000, "tongkuangshi", "tanghulu", 32},
    {650'000, "yinkuangshi", "baizhu", 34},  {800'000, "yinkuangshi", "tongjing", 36},
    {1'000'000, "yinkuangshi", "maobi", 38}, {1'350'000, "xiangliao", "lingdang", 40},
    {1'800'000, "yinkuangshi", "shuji", 42}, {2'300'000, "jinkuangshi", "yanzhi", 44},
    {2'900'000, "maoniu", "suyoucha", 46},   {3'360'000, "jinkuangshi", "chaye", 48},
    {3'820'000, "yushi", "guwan", 50},       {4'320'000, "zhenzhu", "luotuo", 54},
    {4'860'000, "qingkejiu", "baijiu", 58},  {5'440'000, "ciqi", "sichou", 64},
}};

// Any index but 1 means material 2, as in Need::material, so that goods and counter stay paired.
int& depositOf(int index) {
    return index == 1 ? game().inputMaterial1 : game().inputMaterial2;
}

} // namespace

Need reutrnHomeNeed(int level) {
    // Level 5 reads entry 5, 120,000 and 20 units of each; the top level, 24, has no entry and
    // falls back to entry 0.
    return level > 0 && level < homeLvMax ? needs.at(static_cast<std::size_t>(level)) : needs.front();
}

Need nextStep() {
    return reutrnHomeNeed(game().homeLv);
}

int deposited(int index) {
    return depositOf(index);
}

int stillMissing(int index) {
    return nextStep().units - deposited(index);
}

int mostToDeposit(int index) {
    // With 20 wanted, 15 deposited and 8 in the cargo, this is min(8, 5) = 5.
    return std::min(dataToolClass::findSomeGoodNum(nextStep().material(index)), stillMissing(index));
}

void deposit(int index, int units) {
    // The clock may have run, and robbers come, since the amount was chosen.
    units = std::min(units, mostToDeposit(index));
    // Also stops a zero or negative request, which would otherwise take goods back out of the
    // site.
    if (units < 1)
        return;
    dataToolClass::changePlayerGoodsOnly(nextStep().material(index), -units);
    depositOf(index) += units;
}

void buildNextLevel() {
    // Has to precede the increment below, or the price charged would be that of the following
    // level.
    toolClass::addMoney(-nextStep().money, moneyType::buildHouse);
    const int level = ++game().homeLv;
    game().homeMaxScale = returnFamilyMaxScaleClass::returnFamilyMaxScale(level);
    game().inputMaterial1 = game().inputMaterial2 = game().inputMaterial3 = 0;
    peopleToolClass::addDashiji(level == 1 ? trans("家族宅邸落成")
                                           : trans("家族宅邸提升至{Level}级", {{"Level", level}}));
    returnWareHouseData::calWarehouseMax();
    // exchange sets firstHome and returns its old value, so founding calls refreshTishi only if
    // the flag was unset.
    if (level == 1 && !std::exchange(game().firstHome, true))
        tishiClass::refreshTishi();
}

} // namespace homeDataClass

namespace comfirmMoveWindowClass {

int moveCost(std::string_view cityName) {
    constexpr int unrankedCost = 20'000;
    static const StringIntMap costByRank{{"cun", 5'000},   {"zhen", 15'000},  {"xian", 45'000},
                                         {"jun", 100'000}, {"zhou", 200'000}, {"huang", 400'000}};
    return costByRank.get(GetCityData::RankByName(cityName), unrankedCost);
}

void moveHome(std::string_view cityName) {
    toolClass::addMoney(-moveCost(cityName), moneyType::buildHouse);
    // Set before setChildMaxEdu, so that the teachers are those of the new city.
    game().playerBase = cityName;
    eduWindowClass::setChildMaxEdu();
    for (const Record& member : game().familyData)
        if (!member.get(person::dead) && !isAdult(member))
            member.set(person::location, cityName);
}

} // namespace comfirmMoveWindowClass

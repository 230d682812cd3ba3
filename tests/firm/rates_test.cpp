/*
 * Checks the numbers behind the player's firm: tech effects and upgrade prices, the odds and
 * strength of strategies, research points, the seating of clerks in vacant branches, and the
 * earlier branch rates. The tests change the running game's state through hired people, props,
 * heirlooms or city records, then call the rule functions directly, with no clicks. A person's
 * record is a live handle, so a later set on it shows in the next result.
 */
#include "firm/legacy/branch_rates.h"
#include "firm/rules/managers.h"
#include "firm/rules/rates.h"
#include "firm/rules/research.h"
#include "firm/rules/techs.h"
#include "support/firms.h"
#include "support/in_game_test.h"

using namespace GetFirmTech;
using Tech = ShanghaoKejiEnum;

namespace {

class FirmRates : public InGameTest {};

TEST_F(FirmRates, TechsGrowAndCostByTheirLevel) {
    EXPECT_EQ(TechEffectValue(Tech::ZhangkongEDu, 4), 800'000);
    EXPECT_EQ(TechEffectText(Tech::YongjinLv, 1), "每月基础佣金率:5.25%");
    // The price is summed over the levels climbed, each step 13,000 dearer than the last: 20,000,
    // 33,000 and 46,000 from level 0 to 3. The next would be 59,000 in exact arithmetic.
    EXPECT_EQ(TechUpCost(Tech::ShanghaoMax, 0, 3), 20'000 + 33'000 + 46'000);
    EXPECT_EQ(TechUpCost(Tech::ShanghaoMax, 3, 4), 58'999) << "single precision falls just short";
    EXPECT_EQ(TechUpCost(Tech::Zaoyao, 2, 2), 0);
}

TEST_F(FirmRates, TheStrategistAndTheBowlRaiseStrategiesButNotTheirBackfire) {
    XuanchuanLv(true, 2);
    EXPECT_EQ(firmTool::JiagezhanRate(), 0);
    const Record strategist = hireOfficer(choosePeopleTypeEnum::Moushi, 40).set(person::Zhili, 50);
    EXPECT_EQ(XuanchuanEffect(), 7800);
    game().TeamPropList.emplace_back("Jubaopen");
    // The bowl multiplies the strategist's 7800 by 1.5; the backfire below stays at its own
    // figure.
    EXPECT_EQ(XuanchuanEffect(), 11'700);
    EXPECT_EQ(ZaoyaoFailEffect(), 2500);
    EXPECT_EQ(firmTool::JiagezhanRate(), 100);
    strategist.set(person::Zhili, 30).set(person::Moulue, 20);
    EXPECT_FLOAT_EQ(firmTool::JiagezhanRate(), 53);
    EXPECT_FLOAT_EQ(firmTool::ZaoyaoRate(), 29);
}

TEST_F(FirmRates, APointNeedsMoreThanAFullMeasureAndComesOnceAMonth) {
    const Record scholar = hireOfficer(choosePeopleTypeEnum::Xueshi, 0).set(person::Shangxue, 255);
    GetFirmData::AddYanxueProgress();
    EXPECT_EQ(game().YanxueDian, 0);
    scholar.set(person::Zhili, 30);
    GetFirmData::AddYanxueProgress();
    // One call gives one point at most: the 265 kept afterwards still reads as 100 percent
    // progress.
    EXPECT_EQ(game().YanxueDian, 1);
    EXPECT_EQ(game().YanxueEXP, 265);
    EXPECT_EQ(GetFirmData::YanxueProgress(), 100);
}

TEST_F(FirmRates, TheAblestIdlePeopleGoToTheLargestVacantMarkets) {
    int scale = 0;
    for (const char* cityName : {"zangke", "mianzhu", "yizhou", "guilin"}) {
        giveBranch(cityName);
        GetCityData::findCityData(cityName).set(city::markrtScale, scale += 1000);
    }
    EXPECT_FALSE(ZhangguiCaozuoWindowClass::fillVacantBranches());
    // The weak clerk already seated in guilin, the largest market at 4000, is not displaced. Of
    // the two idle clerks the abler goes to yizhou (3000) and the other to mianzhu (2000), so
    // zangke keeps 0, a vacant seat.
    const int sitting = game().ZhanguiIDList["guilin"] = hireClerk(1).set(person::state, "zhanggui").get(person::ID);
    const int fair = hireClerk(20).get(person::ID);
    const int best = hireClerk(37).get(person::ID);
    EXPECT_TRUE(ZhangguiCaozuoWindowClass::fillVacantBranches());
    for (const auto& [cityName, id] :
         StringIntMap{{"guilin", sitting}, {"yizhou", best}, {"mianzhu", fair}, {"zangke", 0}})
        EXPECT_EQ(game().ZhanguiIDList.get(cityName), id) << cityName;
    EXPECT_EQ(firmTool::CityYongjinLv("yizhou"), 6.9f);
    EXPECT_EQ(firmTool::CityZhangkongli("yizhou"), 570);
}

TEST_F(FirmRates, TheEarlierBranchRatesCountHomeLevelHeirloomAndManager) {
    using namespace returnFirmRateClass;
    dataToolClass::findSelfFirmData("zangke").set(branch::firmLv, 2);
    game().heirLoomDic = {{"sinan", 2}, {"jubaopen", 1}};
    game().ZhanguiIDList["zangke"] = hireClerk(0).set(person::koucai, 15).set(person::guanli, 11).get(person::ID);
    EXPECT_EQ(returnChengzhangRate("zangke"), 4.6f);
    EXPECT_EQ(returnYongjinRate("zangke"), 0.5f);
    EXPECT_EQ(returnShangyuRate("zangke"), 1.5f);
    EXPECT_EQ(returnShangyuRate("yizhou"), 1);
    for (const auto& [level, income] : IntIntMap{{20, 42'000}, {21, 65'000}, {31, 126'000}})
        EXPECT_EQ(returnFirmTeamIncomeClass::returnFirmTeamIncome(level), income);
}

} // namespace

/*
 * Compares the calendar, the static world tables, the cost and stock rules, the city ranks and the
 * talent texts with known values. Many expectations concern what happens outside a table, where
 * some functions throw and others return zero. Dates and ages read the shared game state or
 * language setting, so those tests set it first.
 */
#include "core/rules/calendar.h"
#include "core/rules/rule_tables.h"
#include "core/rules/static_data.h"
#include "core/rules/talents.h"
#include "core/rules/world_tables.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <map>

namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Calendar, SplitsDayNumbersWithALeapYearFirstInEveryFour) {
    // Day 1 opens year 0, a leap year of 366 days, so day 367 opens year 1. Four years take 1461
    // days, and day 1462 therefore opens year 4. Going back one cycle, -1460 + 1461 = 1 gives the
    // first day of year -4, while 0 and -1459 give day 0 in January of year 0.
    const std::pair<int, CalendarDate> cases[] = {
        {1, {0, 1, 1}},    {60, {0, 2, 29}},   {366, {0, 12, 31}}, {367, {1, 1, 1}},   {425, {1, 2, 28}},
        {426, {1, 3, 1}},  {731, {1, 12, 31}}, {732, {2, 1, 1}},   {1097, {3, 1, 1}},  {1461, {3, 12, 31}},
        {1462, {4, 1, 1}}, {1521, {4, 2, 29}}, {0, {0, 1, 0}},     {-1459, {0, 1, 0}}, {-1460, {-4, 1, 1}},
    };
    for (const auto& [dayNumber, date] : cases) {
        EXPECT_EQ(dateTextClass::returnYMDInt(dayNumber), date) << dayNumber;
    }
    EXPECT_EQ(dateTextClass::returnYMDInt(INT_MIN).day, 0);
}

TEST(Calendar, WritesDatesInTheCurrentLanguage) {
    using dateTextClass::returnYMDDate;
    LanguageData::onCreate();
    EXPECT_EQ(returnYMDDate(426, dateMode::YMD), "1年3月1日");
    EXPECT_EQ(returnYMDDate(426, dateMode::YM), "1年3月");
    EXPECT_EQ(returnYMDDate(426, dateMode::M), "3月");
    EXPECT_EQ(returnYMDDate(426, dateMode::MD), "3月1日");
    // A negative day number is written as dashes, not as a date.
    EXPECT_EQ(returnYMDDate(-1, dateMode::MD), "---");

    CoverClass::sysData.language = "EN";
    EXPECT_EQ(returnYMDDate(426, dateMode::YMD), "1Y3M1D");
}

TEST(Calendar, TheFirstBirthdayComesAfter367Days) {
    game().date = 1000;
    EXPECT_EQ(returnAgeClass::returnAge(1000), 0);
    // The results match the days lived read as a day number: 366 is still the last day of year 0,
    // and 367 is the first of year 1.
    EXPECT_EQ(returnAgeClass::returnAge(1000 - 366), 0);
    EXPECT_EQ(returnAgeClass::returnAge(1000 - 367), 1);
}

TEST(WorldTables, HoldEveryCityAndGoodInOrder) {
    std::vector<int> citiesPerProvince;
    for (const std::string_view province : staticData::provinces) {
        // Counting per province in table order makes a city that is missing, added or filed under
        // another province change one of these numbers.
        citiesPerProvince.push_back(
            std::ranges::count(staticData::cityDataStatic, province, &CityStaticRecord::belong));
    }
    EXPECT_THAT(citiesPerProvince, ElementsAre(7, 7, 8, 7, 8, 7, 8, 7, 8, 7, 5, 2));

    std::map<int, int> goodsPerTier;
    for (const GoodStaticRecord& good : staticData::goods) {
        ++goodsPerTier[staticData::goodsNeedGongXian(good.goodName)];
    }
    EXPECT_THAT(goodsPerTier,
                ElementsAre(Pair(0, 24), Pair(12, 11), Pair(24, 17), Pair(48, 18), Pair(80, 12), Pair(120, 12)));
    // The map above sorts its tiers by itself and would hide a wrong order, so the table's own
    // order is checked separately.
    EXPECT_TRUE(std::ranges::is_sorted(staticData::goods, {}, &GoodStaticRecord::needGongXian));
}

TEST(WorldTables, AKeyOutsideATableIsAnErrorNotADefault) {
    EXPECT_EQ(staticData::goodsBaseValue("hongshu"), 1184);
    // The same unknown good throws here but gives 0 from the OrZero variant below. Callers have to
    // choose between the two.
    EXPECT_THROW(staticData::goodsBaseValue("baojian"), std::out_of_range);
    EXPECT_EQ(staticData::eduCostLv[6], 2200);
    // Levels are used as they are, and there is no level 0.
    EXPECT_THROW(staticData::eduCostLv[0], std::out_of_range);
    // Titles start at -1, so this is a valid argument, whereas 7 lies beyond the table.
    EXPECT_EQ(staticData::titleLevelUpNeed(-1).front().value, 50'000);
    EXPECT_THROW(staticData::titleLevelUpNeed(7), std::out_of_range);

    EXPECT_EQ(staticData::goodsNeedGongXianOrZero("baojian"), 0);
    EXPECT_EQ(staticData::createFirmCostOfRank("xian"), 300'000);
    EXPECT_EQ(staticData::createFirmCostOfRank(""), 0);
}

TEST(RuleTables, LevelCostsAreSummedLevelByLevelInSinglePrecision) {
    using namespace upgradeCostClass;
    // This is not a typing slip: single precision lands just under 130'000 and the fraction is cut
    // off. Computing in double could change the result.
    EXPECT_EQ(returnInvestTotalCost(3, 4, "xian"), 129'999);
    // An unknown rank still has a cost. Levels 0 to 2 add up two steps, the second being 1.1 times
    // the first.
    EXPECT_EQ(returnInvestTotalCost(0, 2, "no rank"), 8'500 + 9'350);
    EXPECT_EQ(returnFirmUpgradeTotalCost(2, 3, "zhou"), 129'999);
    EXPECT_EQ(returnFirmUpgradeTotalCost(1, 2, "huang"), 0);
    // A start above the target costs nothing instead of giving a negative sum.
    EXPECT_EQ(UpgradeNeedCal(6, 5, 100, 1), 0);
    EXPECT_EQ(returnFirmUpgradeTotalFame(1, 4, "jun"), 27);
    EXPECT_EQ(returnFirmUpgradeTotalFame(4, 1, "jun"), 0);
}

TEST(RuleTables, StockGrowsWithTheCommercialLevel) {
    std::vector<int> stocks;
    for (int level = 0; level <= staticData::investMaxLevel; ++level) {
        stocks.push_back(returnInventoryWithRank::returnInventoryWithRankFunc("zhi", level));
    }
    // Up to level 6 the stock gains 10 at each even level, and after that at every level. The list
    // has eleven entries, so a different highest level fails here too.
    EXPECT_THAT(stocks, ElementsAre(100, 100, 110, 110, 120, 120, 130, 140, 150, 160, 170));
    EXPECT_EQ(returnInventoryWithRank::returnInventoryWithRankFunc("baojian", 10), 0);
}

TEST(RuleTables, TheCapitalAndUnknownRanksOutrankAll) {
    using namespace compareCityRankClass;
    EXPECT_EQ(rankToInt("zhou"), 4);
    EXPECT_EQ(rankToInt("huang"), 6);
    // The second rank has to reach the first: 4 does not reach 6. An empty rank does, so an
    // unknown one counts as at least as high as the capital.
    EXPECT_FALSE(compareCityRank("huang", "zhou"));
    EXPECT_TRUE(compareCityRank("huang", ""));
}

TEST(Talents, EffectTextsScaleWithTheNumberOfHolders) {
    using returnSkillEffectClass::returnSkillEffect;
    // One holder adds 0.2%, so three add 0.6%, written without floating-point noise.
    EXPECT_EQ(returnSkillEffect("jingsuan", 3), "担任掌柜时，佣金率 <color=#986A4F><b>+0.6%</b></color>");
    EXPECT_EQ(returnSkillEffect("shouna", 2), "在商队中时，商队载货量 <color=#986A4F><b>+10</b></color>");
    EXPECT_EQ(returnSkillEffect("yongwu", 1), "在商队中时，商队护卫力<color=#986A4F><b>+2%</b></color>");
    // The two dashed texts differ in length, four here and five for bole, and have to stay apart.
    EXPECT_EQ(returnSkillEffect("none", 1), "----");
    EXPECT_EQ(returnSkillEffect("bole", 1), "-----");
}

} // namespace

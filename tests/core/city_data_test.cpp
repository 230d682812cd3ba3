/*
 * Checks the questions that rules ask about cities: finding a record by name, listing and summing
 * a province, counting branches, finding managers, and turning purchases into contribution. The
 * tests fill game().cityData through addCity, while ranks and provinces come from the static
 * tables and need no record.
 */
#include "core/rules/city_data.h"

#include "core/rules/static_data.h"
#include "core/rules/world_tables.h"

#include "core/state/game_data.h"
#include "core/state/records/branch.h"

#include <gtest/gtest.h>

namespace {

// Returns a handle that shares its data with the stored record, so a test sees later changes
// through it.
Record addCity(std::string_view name, int contribution = 0, bool founded = false, double share = 0) {
    return game().cityData.emplace_back(
        Record()
            .set(city::cityName, name)
            .set(city::GongXian, contribution)
            .set(city::selfFirmData, Record().set(branch::establish, founded).set(branch::rate, share)));
}

TEST(Cities, TheLastRecordWinsAndTheCapitalHasNone) {
    addCity("qiao");
    const Record later = addCity("qiao");
    EXPECT_EQ(dataToolClass::findCityData("qiao"), later);

    EXPECT_THROW(GetCityData::GongxianByName("changan"), RecordError);
    // The rank is known without a record, and an unknown name gives an empty province. Only what
    // must be read from a record throws.
    EXPECT_EQ(GetCityData::RankByName("changan"), "huang");
    EXPECT_EQ(GetCityData::FuString("nowhere"), "");
    // What is added to the capital's list of firms is not kept: the next call gives an empty list
    // again.
    GetCityData::FirmsDataByName("changan").emplace_back();
    EXPECT_TRUE(GetCityData::FirmsDataByName("changan").empty());
}

TEST(Cities, AProvinceListsItsCitiesByRank) {
    // Cities of equal rank keep the same order in both directions, as mianzhu and bazhong do, so
    // the second list is not the first one reversed.
    EXPECT_EQ(FindClass::AllCityListByFu("tianfu", false),
              (StringList{"zangke", "mianzhu", "bazhong", "fuling", "meishan", "luchuan", "yizhou"}));
    EXPECT_EQ(FindClass::AllCityListByFu("tianfu", true),
              (StringList{"yizhou", "meishan", "luchuan", "fuling", "mianzhu", "bazhong", "zangke"}));
}

TEST(Cities, AProvincesContributionLeavesOutTheCapital) {
    for (const std::string& name : FindClass::AllCityListByFu("huangchengfu", true)) {
        addCity(name, 3);
    }
    // Six cities besides the capital count with 3 each. An unknown province sums to 0.
    EXPECT_EQ(GongxianDataClass::FuGongxian("huangchengfu"), 6 * 3);
    EXPECT_EQ(GongxianDataClass::FuGongxian("nowhere"), 0);
}

TEST(Cities, AChiefBranchHoldsMoreThanHalfTheMarket) {
    addCity("yizhou", 0, true, 50.01);
    addCity("zangke", 0, true, 80);
    // Exactly 50 is not enough for a chief branch, while 50.01 is. The city after this one has a
    // share of 90 but no founded branch, so it counts for neither figure.
    addCity("qiao", 0, true, 50);
    addCity("puan", 0, false, 90);
    EXPECT_EQ(dataToolClass::calCreateFirmNum(), 3);
    EXPECT_EQ(dataToolClass::calFirstFirmNum("all"), 2);
    EXPECT_EQ(dataToolClass::calFirstFirmNum("cun"), 1);
}

TEST(Cities, AskingForAManagerEntersTheCity) {
    // The question itself stores an entry with manager 0, and so this city comes first in the
    // keys, which keep the order of insertion. The lookup in the other direction returns the given
    // fallback when no city has the manager.
    EXPECT_EQ(FindClass::returnZhangguiIDFromCity("qiao"), 0);
    game().ZhanguiIDList["puan"] = 7;
    EXPECT_EQ(game().ZhanguiIDList.keys(), (StringList{"qiao", "puan"}));
    EXPECT_EQ(FindClass::returnCityNameByZhangguiID(7, "none"), "puan");
    EXPECT_EQ(FindClass::returnCityNameByZhangguiID(8, "none"), "none");
}

TEST(Cities, EveryTwentyFiveUnitsBoughtEarnAContribution) {
    // A contribution may open a prop, which is asked of every market.
    for (const CityStaticRecord& place : staticData::cityDataStatic)
        if (place.cityName != staticData::capital)
            addCity(place.cityName);
    const Record market = addCity("qiao");
    const struct {
        int bought;
        int total;
        int contribution;
    } steps[] = {{0, 0, 0}, {24, 24, 0}, {1, 25, 1}, {-30, 25, 1}, {60, 85, 3}};
    for (const auto& [bought, total, contribution] : steps) {
        EXPECT_EQ(GetCityData::TotalBuyNumByData(market, bought), total);
        EXPECT_EQ(market.get(city::GongXian), contribution) << total;
    }
    // One message for each purchase that raised the contribution, even where it rose by two points
    // at once.
    EXPECT_EQ(game().sideWindowListNew.size(), 2U);
}

} // namespace

/*
 * Checks how a new world prepares its cities: the size of a market by city rank, and the clean
 * slate each city starts from. The fixture runs the city and goods set-up first, because both
 * tests then look up zangke by name.
 */
#include "core/rules/new_world.h"

#include "core/rules/lookups.h"
#include "core/state/game_data.h"
#include "core/state/records/branch.h"
#include "core/state/records/city.h"
#include "market/rules/city_records.h"
#include "support/game_test.h"

namespace {

class NewWorld : public GameTest {
protected:
    NewWorld() {
        addCityData::SyncCityDataFunc();
        dataToolClass::calAllCityGoods();
    }
};

TEST_F(NewWorld, AMarketsScaleGrowsWithTheCitysRankAndIsTruncated) {
    const Record place = dataToolClass::findCityData("zangke");
    const int village = newWorld::marketScale(place, "cun");
    ASSERT_GT(village, 0);
    // The cast drops the fraction: a village scale of 101 gives 136.35, so 136.
    EXPECT_EQ(newWorld::marketScale(place, "xian"), static_cast<int>(static_cast<float>(village) * 1.35f));
    EXPECT_EQ(newWorld::marketScale(place, "jun"), village * 3);
    EXPECT_EQ(newWorld::marketScale(place, "zhou"), village * 10);
}

TEST_F(NewWorld, EveryCityStartsUninvestedWithABranchNotYetFounded) {
    // A level of 4 is planted first, so the zero below proves a reset and not just an untouched
    // default.
    dataToolClass::findCityData("zangke").set(city::comLv, 4);
    newWorld::setUpCities();
    for (const Record& place : game().cityData) {
        EXPECT_EQ(place.get(city::comLv), 0);
        EXPECT_EQ(place.get(city::state), "normal");
        EXPECT_FALSE(place.get(city::selfFirmData).get(branch::establish));
        EXPECT_GT(place.get(city::markrtScale), 0) << place.get(city::cityName);
    }
}

} // namespace

/*
 * Checks random picks by forcing the generator to its extremes or seeding it, and checks that the
 * map covers the static cities.
 */
#include "core/rules/random_picks.h"

#include "core/rules/map_nodes.h"
#include "core/rules/world_tables.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(RandomPicks, ARangeIsScaledWidenedByOneAndCapped) {
    engine::biasRandom(engine::RandomBias::lowest);
    // The bounds are scaled to 0.9 * 20 = 18 and 1.2 * 20 = 24, and the upper one then grows by
    // one to 25.
    EXPECT_EQ(RandomClass::ReturnRangeRandomInt(0.9F, 1.2F, 20), 18);
    engine::biasRandom(engine::RandomBias::highest);
    EXPECT_EQ(RandomClass::ReturnRangeRandomInt(0.9F, 1.2F, 20), 25);
    // The cap of 50 applies last, after the widening.
    EXPECT_EQ(RandomClass::ReturnRangeRandomInt(1, 100, 1, 50), 50);
    EXPECT_EQ(RandomClass::ReturnRangeRandomFloat(0.75F, 1.25F), 2.25F);
    EXPECT_EQ(listToolClass::GetRandomString({}), "");
}

TEST(RandomPicks, ACityIsDrawnAmongThoseInReachButNeverTheCapital) {
    engine::seedRandom(1);
    // A fixed seed makes the run repeatable, and 100 draws give both cities ample chance to
    // appear.
    std::set<std::string> drawn;
    for (int i = 0; i < 100; ++i) {
        drawn.insert(RandomClass::RandomCityName("yongzhou", 9.2F));
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"luoyang", "shangyong"})); // the capital is 5.6 away
}

TEST(RandomPicks, WithNoCityInReachTheNearestIsTaken) {
    EXPECT_EQ(RandomClass::RandomCityName("suiye", 1), "gongyuecheng");
    // Even a start that is no city yields one.
    EXPECT_EQ(RandomClass::RandomCityName("none", 0), "jingzhou");
}

TEST(MapNodes, EveryCityIsOnTheMap) {
    for (const CityStaticRecord& city : staticData::cityDataStatic) {
        EXPECT_NE(findMapNode(city.cityName), nullptr) << city.cityName;
    }
    EXPECT_THROW(mapNodePosition("nowhere"), std::out_of_range);
}

} // namespace

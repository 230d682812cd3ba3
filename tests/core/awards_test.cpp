/*
 * Checks where awards are booked: money, fame and a city's contribution, along with the voucher
 * that a contribution can earn. Awards change the global game() state, so each case of the table
 * sets up the cities and the voucher count anew.
 */
#include "core/rules/awards.h"
#include "core/rules/static_data.h"
#include "core/rules/world_tables.h"
#include "core/state/game_data.h"
#include "core/state/records/city.h"
#include "core/state/records/side_message.h"

#include <gtest/gtest.h>

namespace {

/// Every market of the world, with no contribution yet: a contribution may open a prop, which is asked of them all.
RecordList everyMarket() {
    RecordList markets;
    // The capital is left out because it has no market record, which is also why an award of
    // contribution there throws.
    for (const CityStaticRecord& place : staticData::cityDataStatic)
        if (place.cityName != staticData::capital)
            markets.push_back(Record().set(city::cityName, place.cityName).set(city::GongXian, 0));
    return markets;
}

TEST(Awards, ReachingTheNextTenOfContributionEarnsOneVoucher) {
    const struct {
        int before;
        // A voucher is earned when the sum enters a higher ten: 7 + 3 = 10 does, 10 + 5 = 15 does
        // not. Passing several tens at once, 8 + 25 = 33, still earns one, and a loss earns none.
        int award;
        int vouchers;
    } cases[] = {{7, 3, 1}, {10, 5, 0}, {8, 25, 1}, {10, -1, 0}};
    for (const auto& [before, award, vouchers] : cases) {
        game().cityData = everyMarket();
        // Appended last because a lookup by name takes the last matching record, which makes
        // back() the one that is changed.
        game().cityData.push_back(Record().set(city::cityName, "qiao").set(city::GongXian, before));
        game().RefreshRenwuQuan = 0;
        getAward::AddGongxian(award, "qiao");
        EXPECT_EQ(game().cityData.back().get(city::GongXian), before + award);
        EXPECT_EQ(game().RefreshRenwuQuan, vouchers) << before << " + " << award;
    }
    // Messages pile up over the cases. The last one stems from the third case, since the fourth
    // earns nothing.
    EXPECT_EQ(game().sideWindowListNew.back().get(sideMessage::message), "谯贡献达到33，任务刷新券+1");
}

TEST(Awards, EachTypeGoesToItsOwnAccount) {
    // A newly built state serves as the baseline, so the comparison relies on game() still having
    // its starting values here.
    const GameData before;
    getAward::getAwardFunc("Money", 500, "none");
    getAward::getAwardFunc("Fame", 3, "none");
    // A contribution without a city and an award of an unknown type are both passed over without
    // an exception.
    getAward::getAwardFunc("Gongxian", 10, "none");
    getAward::getAwardFunc("Unknown", 7, "none");
    EXPECT_EQ(game().money, before.money + 500);
    EXPECT_EQ(game().fame, before.fame + 3);
    EXPECT_EQ(game().RefreshRenwuQuan, before.RefreshRenwuQuan);
    EXPECT_THROW(getAward::getAwardFunc("Gongxian", 1, "changan"), RecordError);
}

} // namespace

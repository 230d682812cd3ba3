/*
 * Gives each city of a new game its starting state. setUpCities joins the live record with the
 * fixed description of the same name, from which the rank and the province come, and fills in the
 * market's scale and an unfounded branch.
 */
#include "core/rules/new_world.h"

#include "core/rules/lookups.h"
#include "core/rules/rule_tables.h"
#include "core/rules/static_data.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/branch.h"
#include "core/state/records/city.h"

namespace newWorld {

// A sum of 1,000 becomes 1,350 for xian, 3,000 for jun and 10,000 for zhou; any other rank keeps
// it. The sum and its tenfold must fit an int.
int marketScale(const Record& place, std::string_view rank) {
    int base = 0;
    for (const Record& good : place.get(city::goods)) {
        const std::string& name = good.get(cityGood::goodName);
        base += staticData::goodsBaseValue(name) *
                returnInventoryWithRank::returnInventoryWithRankFunc(name, staticData::investMaxLevel);
    }
    if (rank == "xian" || rank == "jun")
        return toInt(static_cast<float>(base) * (rank == "xian" ? 1.35f : 3.0f));
    return rank == "zhou" ? base * 10 : base;
}

// Builds a new record at each call, so that no two cities share a branch.
Record unfoundedBranch() {
    return Record()
        .set(branch::establish, false)
        .set(branch::firmLv, 1)
        .set(branch::zhanggui, "none")
        .set(branch::zhangguiID, 0)
        .set(branch::moneyRate, staticData::moneyRateInit)
        .set(branch::growSpeed, staticData::growSpeedInit)
        .set(branch::fameAdd, staticData::fameAddInit)
        .set(branch::koucaiAdd, 0)
        .set(branch::guanliAdd, 0)
        .set(branch::meiliAdd, 0)
        .set(branch::team, {})
        .set(branch::rate, 0)
        .set(branch::lvAllMax, false);
}

// Names and goods must already be in cityData, as the scale is worked out from them. Running it in
// a game under way would replace founded branches with unfounded ones.
void setUpCities() {
    game().refreshRenwuTimes = staticData::refreshRenwuTimes;
    for (const Record& place : game().cityData) {
        const CityStaticRecord& fixed = dataToolClass::findCityDataStatic(place.get(city::cityName));
        place.set(city::state, "normal")
            .set(city::comLv, 0)
            .set(city::allowBuy, false)
            .set(city::stateDate, 0)
            .set(city::priceMinusDic, {})
            .set(city::bigestFirm, trans(fixed.belong) + "商号")
            .set(city::markrtScale, marketScale(place, fixed.rank))
            .set(city::selfFirmData, unfoundedBranch());
    }
}

} // namespace newWorld

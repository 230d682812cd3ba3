/*
 * Moves goods between the warehouse and the caravan, keeping each stored lot's average cost and
 * the warehouse's upkeep in step. Counts are signed as the warehouse sees them: positive goes in,
 * negative comes out.
 */
#include "market/rules/cargo.h"

#include "core/rules/list_tools.h"
#include "core/rules/static_data.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/cargo.h"
#include "engine/platform/log.h"
#include "market/rules/warehouse_room.h"

#include <fmt/format.h>

namespace {

int cutToRoom(std::string_view goodName, int count) {
    // The limit is the room at the receiving end. Taking out 30 with caravan room for 12 gives
    // -12.
    return count >= 0 ? std::min(count, WareHouseWindowClass::warehouseRoom())
                      : -std::min(-count, WareHouseWindowClass::caravanRoomFor(goodName));
}

void changeStoredLot(const Record& lot, int count, int cost) {
    const std::int64_t held = lot.get(cargo::goodCount);
    // The new cost is the average weighted by units: 10 held at 20 plus 5 at 50 gives 450 / 15 =
    // 30. A lot that is used up skips this, which also avoids dividing by zero.
    if (held + count >= 1)
        lot.set(cargo::goodCost,
                toInt((std::int64_t{count} * cost + held * lot.get(cargo::goodCost)) / (held + count)));
    cargoLots::changeCount(game().wareHouseGoodsData, lot, count);
}

} // namespace

namespace dataToolClass {

void wareHouseGoodsChange(std::string_view goodName, int goodCount, int goodCost, bool destory) {
    engine::logInfo(fmt::format("仓库变动 {0}", goodCount)); // not a key
    // Held to the end, because `goodName` may be this record's own text.
    const Record lot = findRecord(game().wareHouseGoodsData, cargo::goodName, goodName);
    if (!lot.empty()) {
        if (!destory)
            goodCount = cutToRoom(goodName, goodCount);
        changeStoredLot(lot, goodCount, goodCost);
    } else if (goodCount >= 1) {
        game().wareHouseGoodsData.push_back(cargoLots::newLot(goodName, goodCount, goodCost));
    } else {
        return;
    }
    // Recomputed from the whole stock, so it must follow the change to the lots.
    game().wareHouseMaintain = returnWareHouseGoodCount() * staticData::warehouseCost;
    if (!destory)
        changePlayerGoodsData(goodName, -goodCount, goodCost);
}

int returnWareHouseGoodCount() {
    return cargoLots::totalUnits(game().wareHouseGoodsData);
}

} // namespace dataToolClass

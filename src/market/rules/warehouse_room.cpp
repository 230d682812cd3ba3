/*
 * Measures the free room on both sides of a transfer between caravan and warehouse. The warehouse
 * counts units, while the caravan counts units or weight depending on `loadMax`.
 */
#include "market/rules/warehouse_room.h"

#include "core/state/game_data.h"
#include "core/state/records/cargo.h"
#include "market/rules/cargo.h"

#include <algorithm>
#include <limits>

namespace WareHouseWindowClass {

int returnWarehouseUse() {
    return dataToolClass::returnWareHouseGoodCount();
}

int warehouseRoom() {
    // A store filled beyond its limit has no room, rather than a negative one.
    return std::max(0, game().wareHouseMax - returnWarehouseUse());
}

bool caravanCountsUnits() {
    return game().loadMax > 0;
}

int caravanRoomFor(std::string_view goodName) {
    if (caravanCountsUnits())
        return std::max(0, game().loadMax - dataToolClass::returnTeamGoodCount());
    const int weight = unitWeight(goodName);
    // Whole units only: 100 of spare load at weight 30 takes 3. A weightless good has no limit,
    // and is kept out of the division.
    return weight > 0 ? goodMenuWindowClass::CalRestLoad() / weight : std::numeric_limits<int>::max();
}

void checkBlankGood() {
    std::erase_if(game().wareHouseGoodsData, [](const Record& lot) { return lot.get(cargo::goodName).empty(); });
}

} // namespace WareHouseWindowClass

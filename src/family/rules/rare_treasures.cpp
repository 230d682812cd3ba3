/*
 * Runs the fame shop for rare treasures and keeps count of those owned. Units lie in the cargo or
 * the warehouse like other goods, while playerZhenbaoData holds a separate tally; addZhenbao
 * changes both, and unitsAtHand takes the lower of the two.
 */
#include "family/rules/rare_treasures.h"

#include "core/rules/caravan_data.h"
#include "core/rules/list_tools.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/cargo.h"
#include "market/rules/cargo.h"

namespace zhenBaoWindowClass {
namespace {

constexpr int basePrice = 100;
// A history count of 3 makes the price 100 + 3 × 25 = 175.
constexpr int pricePerPurchase = 25;

int unitsInWarehouse(std::string_view zhenbaoName) {
    return findRecord(game().wareHouseGoodsData, cargo::goodName, zhenbaoName).get(cargo::goodCount);
}

} // namespace

void initZhenBaoInventory() {
    game().zhenBaoStoreData.clear();
    for (const std::string_view name : zhenBaoList)
        game().zhenBaoStoreData[name] = 1;
}

int returnBuyZhenbaoNeedFame(std::string_view zhenbaoName) {
    // However often it was bought, the price stops at the end of the range rather than turn negative.
    return saturatingAdd(basePrice,
                         saturatingMultiply(pricePerPurchase, game().playerZhenbaoHistoryData.get(zhenbaoName)));
}

void buyFromShop(std::string_view zhenbaoName) {
    fameClass::changeFame(-returnBuyZhenbaoNeedFame(zhenbaoName));
    addZhenbao(zhenbaoName, 1, "warehouse");
    --game().zhenBaoStoreData[zhenbaoName];
}

void addZhenbao(std::string_view zhenbaoName, int changeNum, std::string_view savePlace) {
    if (savePlace == "caravan") {
        dataToolClass::changePlayerGoodsOnly(zhenbaoName, changeNum);
    } else if (changeNum >= 0) {
        // New units enter the cargo first, and the next call moves them into the warehouse as far
        // as there is room.
        dataToolClass::changePlayerGoodsOnly(zhenbaoName, changeNum);
        dataToolClass::wareHouseGoodsChange(zhenbaoName, changeNum, 0);
    } else {
        // Asking for 5 when 3 are there removes 3.
        dataToolClass::wareHouseGoodsChange(zhenbaoName, std::max(changeNum, -unitsInWarehouse(zhenbaoName)), 0, true);
    }
    int& tally = game().playerZhenbaoData[zhenbaoName];
    tally = std::max(0, tally + changeNum);
}

int returnZhenbaoOwnNum(std::string_view zhenbaoName) {
    return game().playerZhenbaoData.get(zhenbaoName);
}

int unitsAtHand(std::string_view zhenbaoName) {
    // A tally of 4 with 1 in the cargo and 2 in the warehouse gives 3.
    return std::min(returnZhenbaoOwnNum(zhenbaoName),
                    dataToolClass::findSomeGoodNum(zhenbaoName) + unitsInWarehouse(zhenbaoName));
}

} // namespace zhenBaoWindowClass

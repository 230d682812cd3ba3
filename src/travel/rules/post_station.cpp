#include "travel/rules/post_station.h"

#include "core/rules/city_data.h"
#include "core/rules/ledger.h"
#include "core/services/alerts.h"
#include "core/state/game_data.h"
#include "core/state/records/vehicle.h"
#include "travel/rules/vehicle_prices.h"
#include "travel/rules/vehicles.h"

namespace postStation {

int maxLevelIn(std::string_view cityName) {
    return YizhanBuyWindowClass::ReturnZaijuMaxLvWithRank(GetCityData::RankByName(cityName));
}

int repairCost(const RecordList& carts) {
    int total = 0;
    for (const Record& cart : carts)
        if (isWorn(cart))
            total += YizhanSubWindowClass::ReturnZaijuXiuliCost(cart);
    return total;
}

bool isWorn(const Record& cart) {
    return cart.get(vehicle::statu) < ZaijuWindowClass::conditionCap(cart);
}

bool buy(int slot, std::string_view type, int maxLevel) {
    const auto price = static_cast<float>(ZaijuWindowClass::returnZaijuPrice(type, maxLevel));
    if (refusedForLackOfMoney(price))
        return false;
    game().ZaijuData.at(static_cast<std::size_t>(slot)) = ZaijuWindowClass::newVehicle(type, maxLevel);
    toolClass::addMoney(-price, moneyType::BuyZaiju);
    return true;
}

void sell(const RecordList& carts) {
    // The vehicles go first: the ledger would otherwise count them among the assets beside what they fetched.
    for (const Record& cart : carts)
        cart.set(vehicle::exist, false);
    toolClass::addMoney(saleValue(carts), moneyType::sellZaiju);
}

bool repair(const RecordList& carts) {
    const auto cost = static_cast<float>(repairCost(carts));
    if (refusedForLackOfMoney(cost))
        return false;
    toolClass::addMoney(-cost, moneyType::XiuliZaiju);
    for (const Record& cart : carts)
        cart.set(vehicle::statu, ZaijuWindowClass::conditionCap(cart));
    return true;
}

bool upgrade(const Record& cart, int level) {
    const auto cost = static_cast<float>(
        ZaijuUpgradeWindowClass::ZaijuUpgradeCost(cart.get(vehicle::Lv), level, cart.get(vehicle::type)));
    if (refusedForLackOfMoney(cost))
        return false;
    cart.set(vehicle::Lv, level);
    toolClass::addMoney(-cost, moneyType::UpgradeZaiju);
    return true;
}

} // namespace postStation

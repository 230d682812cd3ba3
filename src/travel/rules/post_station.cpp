/*
 * Prices and carries out the deals in vehicles: buying, selling, repairing and upgrading. Each
 * paid deal runs its own check first, which compares the cost with the cash, and hands back a
 * refusal before anything is changed. A deal that goes through changes the vehicle records and
 * books the money under its own type, using the cost from the quote.
 */
#include "travel/rules/post_station.h"

#include "core/rules/city_data.h"
#include "core/rules/ledger.h"
#include "core/state/game_data.h"
#include "core/state/records/vehicle.h"
#include "travel/rules/vehicle_prices.h"
#include "travel/rules/vehicles.h"

namespace postStation {
namespace {

Checked<StationQuote> payable(float cost) {
    // Cash that exactly equals the cost is enough.
    if (game().money < cost)
        return Refusal{"银两不足"};
    return StationQuote{cost};
}

} // namespace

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

Checked<StationQuote> checkBuy(std::string_view type, int maxLevel) {
    return payable(static_cast<float>(ZaijuWindowClass::returnZaijuPrice(type, maxLevel)));
}

Checked<StationQuote> buy(int slot, std::string_view type, int maxLevel) {
    const Checked<StationQuote> quote = checkBuy(type, maxLevel);
    if (!quote)
        return quote;
    // The slot is filled before the money is booked, and whatever stood in it is replaced.
    game().ZaijuData.at(static_cast<std::size_t>(slot)) = ZaijuWindowClass::newVehicle(type, maxLevel);
    toolClass::addMoney(-quote->cost, moneyType::BuyZaiju);
    return quote;
}

void sell(const RecordList& carts) {
    // The vehicles go first: the ledger would otherwise count them among the assets beside what they fetched.
    for (const Record& cart : carts)
        cart.set(vehicle::exist, false);
    // The carts are already marked as gone here, so saleValue has to price them without regard to
    // vehicle::exist.
    toolClass::addMoney(saleValue(carts), moneyType::sellZaiju);
}

Checked<StationQuote> checkRepair(const RecordList& carts) {
    return payable(static_cast<float>(repairCost(carts)));
}

Checked<StationQuote> repair(const RecordList& carts) {
    // The quote must come before the repair: once the carts are at their cap, none is worn and
    // repairCost gives 0. A const list does not protect the carts, as Record::set works on a const
    // Record.
    const Checked<StationQuote> quote = checkRepair(carts);
    if (!quote)
        return quote;
    toolClass::addMoney(-quote->cost, moneyType::XiuliZaiju);
    for (const Record& cart : carts)
        cart.set(vehicle::statu, ZaijuWindowClass::conditionCap(cart));
    return quote;
}

Checked<StationQuote> checkUpgrade(const Record& cart, int level) {
    return payable(static_cast<float>(
        ZaijuUpgradeWindowClass::ZaijuUpgradeCost(cart.get(vehicle::Lv), level, cart.get(vehicle::type))));
}

Checked<StationQuote> upgrade(const Record& cart, int level) {
    // The cost depends on the level the cart has now, so it is taken before vehicle::Lv is
    // overwritten.
    const Checked<StationQuote> quote = checkUpgrade(cart, level);
    if (!quote)
        return quote;
    cart.set(vehicle::Lv, level);
    toolClass::addMoney(-quote->cost, moneyType::UpgradeZaiju);
    return quote;
}

} // namespace postStation

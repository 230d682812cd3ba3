#pragma once

#include "core/state/game_data.h"
#include "core/state/records/vehicle.h"
#include "travel/rules/vehicles.h"

/// Puts a vehicle into the first free slot, raising the title if there is none.
inline Record giveCart(std::string_view type, int maxLevel = 1, float condition = 100) {
    const int slot = ZaijuWindowClass::calOwnZaijuNum();
    game().title = std::max(game().title, slot - 1);
    ZaijuWindowClass::ZaijuDataInit();
    Record& cart = game().ZaijuData.at(static_cast<std::size_t>(slot));
    cart = ZaijuWindowClass::newVehicle(type, maxLevel);
    cart.set(vehicle::statu, condition);
    return cart;
}

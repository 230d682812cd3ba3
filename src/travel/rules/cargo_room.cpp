/*
 * Subtracts the cargo's weight from what the vehicles can bear, and stops at 0.
 */
#include "travel/rules/cargo_room.h"

#include "core/rules/caravan_cargo.h"
#include "travel/rules/vehicles.h"

#include <algorithm>

int goodMenuWindowClass::CalRestLoad() {
    return std::max(0, ZaijuWindowClass::calLoadMax() - calTotalGoodLoad());
}

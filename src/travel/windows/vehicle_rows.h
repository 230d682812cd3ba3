#pragma once

#include "core/state/record.h"
#include "engine/scene/object.h"

#include <functional>

// What the vehicles window and the post station show alike.

namespace ZaijuDetailWindowClass {
/// Fills a block with a vehicle's picture, name, level, load, speed and condition.
void ZaijuInfoGenera(const Record& cart, engine::Object block);
} // namespace ZaijuDetailWindowClass

namespace ZaijuWindowClass {
/// Writes the window's summary line and rebuilds its list of slots. `finishRow` gives each row its action.
void showFleet(engine::Object window, engine::Object list,
               const std::function<void(engine::Object row, const Record& cart, int slot)>& finishRow);
} // namespace ZaijuWindowClass

namespace ZaijuUpgradeWindowClass {
/// Opens the upgrade panel that lies inside `window` for the vehicle in a slot.
void openUpgradePanel(engine::Object window, int slot);
} // namespace ZaijuUpgradeWindowClass

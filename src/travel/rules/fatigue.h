#pragma once

#include "core/rules/caravan_data.h"

namespace playerMoveClass {

/// Adds fatigue, or takes it away. Any change that leaves it at its maximum collapses the caravan: it is carried to the
/// nearest city, and loses some goods.
void PilaoChange(float ChangeValue);

/// Counts a stretch of road toward the next step of fatigue.
void tireOnTheRoad(float distance);

} // namespace playerMoveClass

#pragma once

#include "engine/scene/object.h"

namespace EnemyFlagNodeClass {
/// Sends a marker on its way. It must already bear its rival's id as its name.
void SelfAwake(engine::Object marker);
/// Gives every rival its flag on the map, in place of any it had.
void placeMarkers();
} // namespace EnemyFlagNodeClass

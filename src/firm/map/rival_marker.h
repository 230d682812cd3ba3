#pragma once

#include "engine/scene/object.h"

namespace EnemyFlagNodeClass {
/// Sends a marker on its way. It must already bear its rival's id as its name.
void SelfAwake(engine::Object marker);
} // namespace EnemyFlagNodeClass

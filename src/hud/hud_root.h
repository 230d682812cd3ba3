#pragma once

#include "engine/scene/object.h"

namespace PCUIClass {
/// "PCUI", the root of the HUD; none outside the game scene.
engine::Object ThisObj();
} // namespace PCUIClass

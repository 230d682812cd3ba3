#pragma once

#include "engine/scene/object.h"

namespace clickMain {
/// Acts on a tap, given everything under it: starts a journey, offers one, or opens a city or a rival.
void clickMainFunc(const std::vector<engine::Object>& colliders);
} // namespace clickMain

#pragma once

#include "engine/scene/object.h"

namespace clickMain {
/// Whether a tap on this city, or on a city's copy on the map's overlay, goes to it in the map's current mode.
bool takesTap(engine::Object hit);
/// Acts on a tap, given everything under it: starts a journey, offers one, or opens a city or a rival.
void clickMainFunc(const std::vector<engine::Object>& colliders);
} // namespace clickMain

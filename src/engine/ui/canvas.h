#pragma once

#include "engine/geometry.h"

namespace engine {

/// The least that a canvas measures. It is scaled to the screen and extended along the side that has room to spare.
inline constexpr Vec2 referenceCanvasSize{1920, 1080};

/// Screen pixels per canvas unit.
float canvasScale();
/// The screen in canvas units.
Vec2 canvasSize();

} // namespace engine

/*
 * Fits the reference canvas to the screen: 1440 by 1080 pixels give scale 0.75 and a 1920 by 1440
 * canvas.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"

#include <algorithm>

namespace engine {

float canvasScale() {
    const Vec2 pixels = screen::size();
    return std::min(pixels.x / referenceCanvasSize.x, pixels.y / referenceCanvasSize.y);
}

Vec2 canvasSize() {
    return screen::size() / canvasScale();
}

} // namespace engine

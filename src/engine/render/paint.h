#pragma once

#include "engine/platform/screen.h"

namespace engine {

class DrawList;
class Painter;

/// Paints one whole frame, on black.
void paint(const DrawList& list, screen::Resolution resolution, Painter& painter);

} // namespace engine

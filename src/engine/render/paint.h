#pragma once

#include "engine/geometry.h"
#include "engine/platform/screen.h"

#include <span>

namespace engine {

class DrawList;
class Painter;

/// Paints one whole frame, on black.
void paint(const DrawList& list, screen::Resolution resolution, Painter& painter);
/// Paints only `areas` of a frame, whole pixels counted from the top left, over what the painter holds.
void paint(const DrawList& list, screen::Resolution resolution, Painter& painter, std::span<const Rect> areas);
/// Has the pictures that a frame of `list` would draw and that are not at hand read ahead (`pictures::ReadingAhead`).
void readPicturesAhead(const DrawList& list, screen::Resolution resolution);

} // namespace engine

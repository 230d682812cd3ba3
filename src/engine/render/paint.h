#pragma once

#include "engine/geometry.h"
#include "engine/platform/screen.h"
#include "engine/render/pictures.h"

#include <span>
#include <vector>

namespace engine {

class DrawList;
class Painter;

/// Paints one whole frame, on black.
void paint(const DrawList& list, screen::Resolution resolution, Painter& painter);
/// Paints only `areas` of a frame, whole pixels counted from the top left, over what the painter holds.
void paint(const DrawList& list, screen::Resolution resolution, Painter& painter, std::span<const Rect> areas);
/// Starts reading on workers, without waiting, the pictures that painting the whole frame would read and that are not
/// at hand; `pictures::beingRead` says when they are in.
void startReadingPicturesOf(const DrawList& list, screen::Resolution resolution);
/// The levels of sprites that painting `list` would have to make (`pictures::Noting`).
std::vector<pictures::Level> picturesLacking(const DrawList& list, screen::Resolution resolution);
/// Has the painter make ahead the scaled tiles that painting `area` of a frame would make, whole pixels from the top
/// left, as a frame's own look ahead does, but of the sprites at hand alone: it reads nothing, and counts nothing as
/// drawn. For a frame that is not painted yet, as of ground about to come into view.
void scaleAhead(const DrawList& list, screen::Resolution resolution, Rect area, Painter& painter);

} // namespace engine

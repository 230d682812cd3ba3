#pragma once

#include "engine/geometry.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/pictures.h"

#include <span>
#include <vector>

namespace engine {

class Painter;

/// Paints one whole frame, on black.
void paint(const DrawList& list, screen::Resolution resolution, Painter& painter);
/// Paints only `areas` of a frame, whole pixels counted from the top left, over what the painter holds. Where
/// `reaches` gives for each command the pixels that it may touch, or none, what cannot reach an area is passed over.
/// From a command `from` on, the frame is painted over what the painter holds of the commands before it.
void paint(const DrawList& list, screen::Resolution resolution, Painter& painter, std::span<const Rect> areas,
           std::span<const Rect> reaches = {}, std::size_t from = 0);
/// Whether painting `now` under `clip` gives the pixels that painting `was` under it gave, moved by `by` whole pixels,
/// wherever both lie within the clip. Counted from the top left, on a screen `height` pixels high.
bool paintsAsMoved(const DrawCommand& was, const DrawCommand& now, Vec2 by, Rect clip, float height);
/// A key that two commands share wherever `paintsAsMoved(was, now, by, clip, height)` may hold for them, the one of
/// `was` taken with no move and the one of `now` with `by`. A line's place does not count, since one that moved may
/// come to lie a fraction of a pixel away.
std::size_t moveKey(const DrawCommand& command, Rect clip, Vec2 by, float height);
/// Starts reading on workers, without waiting, the pictures that painting the whole frame would read and that are not
/// at hand; `pictures::beingRead` says when they are in.
void startReadingPicturesOf(const DrawList& list, screen::Resolution resolution);
/// The levels of sprites that painting `list` would have to make (`pictures::Noting`).
std::vector<pictures::Level> picturesLacking(const DrawList& list, screen::Resolution resolution);

} // namespace engine

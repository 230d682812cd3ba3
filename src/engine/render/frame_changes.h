#pragma once

#include "engine/geometry.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"

#include <optional>
#include <vector>

namespace engine {

/// Follows the frames shown, to tell where each may differ from the one before.
///
/// A pixel keeps its colour if every command that may touch it is drawn in both frames, alike, under the same clip and
/// in the same order among them. So the commands that both frames share in order are paired off, and the rest, the
/// old place of what moved or went away and the new place of what moved or came, mark what changed. An upright
/// picture that moved too little to reach other pixels is painted as before, and so counts as shared.
///
/// Where most of the pictures moved by the same whole pixels, as a panning map does, the frame before is taken as moved
/// by that much: then what moved with it is shared, and what stayed, the interface, has changed. The strip that the
/// move brings into view of each clip is painted too.
class FrameChanges {
public:
    struct Item;

    FrameChanges();
    FrameChanges(const FrameChanges&) = delete;
    FrameChanges& operator=(const FrameChanges&) = delete;
    ~FrameChanges();

    /// How to paint a frame over the one before.
    struct Repaint {
        /// Whole pixels, counted from the top left, by which to move the pixels of the frame before first.
        Vec2 moved;
        /// A few rectangles in whole pixels counted from the top left, or the whole screen.
        std::vector<Rect> areas;
        /// Where the world is kept apart: the commands from the first up to this one, which include all that moved,
        /// and the areas that those after them may touch.
        std::size_t worldEnd = 0;
        std::vector<Rect> above;
    };

    /// For each command of the frame given last, the pixels that it may touch, or none.
    const std::vector<Rect>& reaches() const { return reaches_; }

    /// Where `list` may differ from the frame given last, its pixels moved as the picture moved: a few rectangles, or
    /// the whole screen where most of it changed, or its size, or for the first frame. Moving the pixels of the frame
    /// before and painting `list` over them within those areas gives it exactly.
    ///
    /// Where the world is kept apart and it moved, only how far it moved, where its commands end and where those
    /// after them reach are told.
    Repaint next(const DrawList& list, screen::Resolution resolution, bool keepsWorldApart = false);

private:
    Repaint keep(const DrawList& list, std::vector<Item> items, screen::Resolution resolution, Repaint repaint);

    DrawList last_;
    std::vector<Item> lastItems_;
    std::optional<screen::Resolution> lastResolution_;
    std::vector<Rect> reaches_;
};

} // namespace engine

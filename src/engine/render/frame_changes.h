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
class FrameChanges {
public:
    struct Item;

    FrameChanges();
    FrameChanges(const FrameChanges&) = delete;
    FrameChanges& operator=(const FrameChanges&) = delete;
    ~FrameChanges();

    /// Where `list` may differ from the frame given last, in whole pixels counted from the top left: a few
    /// rectangles, or the whole screen where most of it changed, or its size, or for the first frame. Painting `list`
    /// over the frame before within them gives it exactly.
    std::vector<Rect> next(const DrawList& list, screen::Resolution resolution);

private:
    DrawList last_;
    std::vector<Item> lastItems_;
    std::optional<screen::Resolution> lastResolution_;
};

} // namespace engine

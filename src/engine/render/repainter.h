#pragma once

#include "engine/platform/screen.h"
#include "engine/render/frame_changes.h"
#include "engine/render/software_painter.h"

#include <memory>

namespace engine {

/// Paints frame after frame in software, each over the last where it differs from it, so that a walking figure costs
/// little more than its own few pixels, and a pan the strip that it brings into view. Every frame comes out as it would
/// painted whole.
class Repainter {
public:
    SoftwarePainter& painter() { return painter_; }
    const SoftwarePainter& painter() const { return painter_; }
    const Bitmap& canvas() const { return painter_.canvas(); }

    /// Paints `list`, whole if asked, and returns where the canvas changed, whole pixels counted from the top left.
    /// After a frame that was stretched it is painted whole.
    /// Where the picture moved as a whole, the canvas's pixels are moved first, and then all of it has changed.
    const std::vector<Rect>& paint(const DrawList& list, screen::Resolution resolution, bool whole = false);
    /// How the last frame was painted: the whole pixels, from the top left, by which the canvas was moved first, and
    /// the areas painted then.
    Vec2 moved() const { return repaint_.moved; }
    const std::vector<Rect>& areasPainted() const { return repaint_.areas; }

private:
    /// While the map pans, its world is also kept apart from what lies over it: then its pixels are moved and the
    /// strip that comes into view painted, and the interface over it is painted afresh where it lies.
    struct World {
        Bitmap canvas;
        FrameChanges changes;
        DrawList list;
        int framesUnmoved = 0;
    };

    void paintOverWorld(const DrawList& list, screen::Resolution resolution);

    SoftwarePainter painter_;
    FrameChanges changes_;
    FrameChanges::Repaint repaint_;
    std::vector<Rect> painted_;
    std::unique_ptr<World> world_;
};

} // namespace engine

#pragma once

#include "engine/platform/screen.h"
#include "engine/render/frame_changes.h"
#include "engine/render/software_painter.h"

namespace engine {

/// Paints frame after frame in software, each over the last where it differs from it, so that a walking figure costs
/// little more than its own few pixels. Every frame comes out as it would painted whole.
class Repainter {
public:
    SoftwarePainter& painter() { return painter_; }
    const SoftwarePainter& painter() const { return painter_; }
    const Bitmap& canvas() const { return painter_.canvas(); }

    /// Paints `list`, whole if asked, and returns where the canvas changed, whole pixels counted from the top left.
    /// After a frame that was stretched it is painted whole.
    const std::vector<Rect>& paint(const DrawList& list, screen::Resolution resolution, bool whole = false);

private:
    SoftwarePainter painter_;
    FrameChanges changes_;
    std::vector<Rect> painted_;
};

} // namespace engine

/*
 * Repaints the changed areas of a kept canvas, or all of it, and returns them.
 */
#include "engine/render/repainter.h"

#include "engine/render/paint.h"

namespace engine {

const std::vector<Rect>& Repainter::paint(const DrawList& list, screen::Resolution resolution, bool whole) {
    painted_ = changes_.next(list, resolution);
    // A stretched frame leaves rough pixels even where the list stays the same.
    if (whole || painter_.paintedRoughly())
        painted_ = {{0, 0, static_cast<float>(resolution.width), static_cast<float>(resolution.height)}};
    if (!painted_.empty())
        engine::paint(list, resolution, painter_, painted_);
    return painted_;
}

} // namespace engine

/*
 * Draws one segment between each two neighbouring points, so fewer than two draw nothing.
 */
#include "engine/world/world_line.h"

#include "engine/plane.h"
#include "engine/render/draw_list.h"

namespace engine {

Rect WorldLine::bounds() const {
    // Half the width lies on either side of the points.
    return grown(rectHolding(points_), width_ / 2);
}

void WorldLine::draw(DrawList& list, const WorldView& view) const {
    for (std::size_t end = 1; end < points_.size(); ++end) {
        list.add(LineDraw{view.toScreen(points_[end - 1]), view.toScreen(points_[end]), width_ * view.pixelsPerUnit,
                          color_});
    }
}

} // namespace engine

#include "engine/world/world_line.h"

#include "engine/plane.h"
#include "engine/render/draw_list.h"
#include "engine/world/change.h"

namespace engine {

void WorldLine::setPoints(std::vector<Vec2> points) {
    setVisibly(points_, std::move(points));
}

void WorldLine::setWidth(float width) {
    setVisibly(width_, width);
}

void WorldLine::setColor(Color color) {
    setVisibly(color_, color);
}

Rect WorldLine::bounds() const {
    return grown(rectHolding(points_), width_ / 2);
}

void WorldLine::draw(DrawList& list, const WorldView& view) const {
    for (std::size_t end = 1; end < points_.size(); ++end) {
        list.add(LineDraw{view.toScreen(points_[end - 1]), view.toScreen(points_[end]), width_ * view.pixelsPerUnit,
                          color_});
    }
}

} // namespace engine

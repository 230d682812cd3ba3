#pragma once

#include "engine/world/drawable.h"

#include <vector>

namespace engine {

/// A line with round ends through points of the world, wherever its object may stand.
class WorldLine : public Drawable {
public:
    WorldLine() = default;
    WorldLine(std::vector<Vec2> points, float width, Color color)
        : points_(std::move(points)), width_(width), color_(color) {}

    const std::vector<Vec2>& points() const { return points_; }
    /// In world units.
    float width() const { return width_; }
    Color color() const { return color_; }

    Rect bounds() const override;
    void draw(DrawList& list, const WorldView& view) const override;
    std::unique_ptr<Attachment> copy() const override { return std::make_unique<WorldLine>(*this); }

private:
    std::vector<Vec2> points_;
    float width_ = 0.1f;
    Color color_;
};

} // namespace engine

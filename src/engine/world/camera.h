#pragma once

#include "engine/world/roster.h"

namespace engine {

/// How the world lies on the screen at one moment.
struct WorldView {
    Vec2 centre;
    float pixelsPerUnit = 1;
    Vec2 screenSize;

    bool operator==(const WorldView&) const = default;

    Vec2 toScreen(Vec2 point) const { return (point - centre) * pixelsPerUnit + screenSize / 2; }
    Rect toScreen(const Rect& area) const {
        const Vec2 corner = toScreen(Vec2{area.x, area.y});
        return {corner.x, corner.y, area.width * pixelsPerUnit, area.height * pixelsPerUnit};
    }
    Vec2 toWorld(Vec2 pixel) const { return (pixel - screenSize / 2) / pixelsPerUnit + centre; }

    /// The part of the world that is on the screen.
    Rect visible() const {
        const Vec2 corner = toWorld({});
        return {corner.x, corner.y, screenSize.x / pixelsPerUnit, screenSize.y / pixelsPerUnit};
    }
};

/// Looks straight down on the world from its object's position. Without an active camera no world is drawn.
class Camera : public Rostered<Camera> {
public:
    /// The first active camera, or none.
    static Camera* main();

    /// Half the height of the view, in world units.
    float size() const { return size_; }
    void setSize(float size);

    /// In world units a second. The camera drifts at the start of a frame, so that the frame's handlers can hold it
    /// within bounds before it is seen.
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 velocity) { velocity_ = velocity; }

    /// What shows where nothing is drawn.
    Color background() const { return background_; }
    void setBackground(Color color);

    WorldView view() const;
    Vec2 screenToWorld(Vec2 pixel) const { return view().toWorld(pixel); }
    Vec2 worldToScreen(Vec2 point) const { return view().toScreen(point); }

    /// The viewport runs from (0, 0) at the bottom left of the screen to (1, 1) at the top right.
    Vec2 worldToViewport(Vec2 point) const;

    /// Moves on by one frame's worth of its velocity.
    void drift();

    std::unique_ptr<Attachment> copy() const override { return std::make_unique<Camera>(*this); }

private:
    float size_ = 5;
    Vec2 velocity_;
    Color background_ = Color::hex(0x0E1A1E);
};

} // namespace engine

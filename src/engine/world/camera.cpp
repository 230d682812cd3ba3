/*
 * Works out how the world maps to pixels from the object's position, the half height and the
 * current screen size, afresh on each call, and moves the camera by its velocity.
 */
#include "engine/world/camera.h"

#include "engine/platform/screen.h"
#include "engine/scene/routine.h"
#include "engine/world/change.h"

namespace engine {

Camera* Camera::main() {
    return active().empty() ? nullptr : active().begin()->second;
}

void Camera::setSize(float size) {
    setVisibly(size_, size);
}

void Camera::setBackground(Color color) {
    setVisibly(background_, color);
}

WorldView Camera::view() const {
    const Vec2 screenSize = screen::size();
    // The view is 2 * size_ units high, so size 5 on 1080 pixels gives 108 pixels per unit.
    return {object_.position().xy(), screenSize.y / (2 * size_), screenSize};
}

Vec2 Camera::worldToViewport(Vec2 point) const {
    const Vec2 pixel = worldToScreen(point);
    return {pixel.x / screen::size().x, pixel.y / screen::size().y};
}

void Camera::drift() {
    // A still camera does not have its position set; a moving one keeps its z.
    if (velocity_ != Vec2{})
        object_.setPosition(object_.position() + Vec3{velocity_.x, velocity_.y, 0} * frameSeconds);
}

} // namespace engine

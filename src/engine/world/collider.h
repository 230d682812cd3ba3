#pragma once

#include "engine/world/roster.h"

#include <vector>

namespace engine {

/// An area of the world around its object that taps and sensors can find.
/// Its shape is in the object's own space, and follows the object's position, scale and rotation.
class Collider : public Rostered<Collider> {
public:
    /// An outline, or a single point, widened by `radius`.
    struct Shape {
        std::vector<Vec2> corners{Vec2{}};
        float radius = 0;
    };

    static Shape circle(float radius, Vec2 centre = {});
    static Shape box(Vec2 size, Vec2 centre = {});
    /// It may be concave.
    static Shape polygon(std::vector<Vec2> corners);

    explicit Collider(Shape shape, bool sensor = false) : shape_(std::move(shape)), sensor_(sensor) {}

    const Shape& shape() const { return shape_; }
    void setShape(Shape shape) { shape_ = std::move(shape); }
    Shape worldShape() const;

    /// A sensor looks for other colliders in every frame, however either of them was moved. When it begins or ceases
    /// to touch one, the attachments of both objects are told.
    bool isSensor() const { return sensor_; }

    std::unique_ptr<Attachment> copy() const override { return std::make_unique<Collider>(*this); }

private:
    Shape shape_;
    bool sensor_;
};

/// Every active object with a collider at `point`, the nearest first.
std::vector<Object> collidersAt(Vec2 point);

/// Reports the contacts that have begun or ended since the last call. Called by the frame loop.
void stepContacts();

} // namespace engine

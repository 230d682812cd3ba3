#include "engine/world/collider.h"

#include "engine/plane.h"
#include "engine/platform/log.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace engine {
namespace {

using Shape = Collider::Shape;

template <class Test>
bool anyEdge(const Shape& shape, Test test) {
    for (std::size_t corner = 0; corner < shape.corners.size(); ++corner) {
        if (test(shape.corners[corner], shape.corners[(corner + 1) % shape.corners.size()]))
            return true;
    }
    return false;
}

/// A point is inside an outline when a ray from it crosses the outline an odd number of times.
bool encloses(const Shape& shape, Vec2 point) {
    bool inside = false;
    Vec2 from = shape.corners.back();
    for (const Vec2 to : shape.corners) {
        if ((from.y > point.y) != (to.y > point.y) && (cross(to - from, point - from) > 0) == (to.y > from.y))
            inside = !inside;
        from = to;
    }
    return inside;
}

bool separates(Vec2 from, Vec2 to, Vec2 a, Vec2 b) {
    return cross(to - from, a - from) * cross(to - from, b - from) < 0;
}

bool touch(const Shape& a, const Shape& b) {
    if (a.corners.empty() || b.corners.empty())
        return false;
    const float reach = a.radius + b.radius;
    const auto nearB = [&](Vec2 a1, Vec2 a2) {
        return anyEdge(b, [&](Vec2 b1, Vec2 b2) {
            return (separates(a1, a2, b1, b2) && separates(b1, b2, a1, a2)) || distanceToSegment(a1, b1, b2) <= reach ||
                   distanceToSegment(b1, a1, a2) <= reach;
        });
    };
    return encloses(a, b.corners.front()) || encloses(b, a.corners.front()) || anyEdge(a, nearB);
}

struct Contact {
    std::uint64_t sensorSerial = 0;
    std::uint64_t otherSerial = 0;
    Object sensor;
    Object other;

    bool operator==(const Contact& contact) const {
        return sensorSerial == contact.sensorSerial && otherSerial == contact.otherSerial;
    }
};

float radiusScale(const Placement& placement) {
    return std::max(std::abs(placement.scale.x), std::abs(placement.scale.y));
}

Shape placeShape(const Shape& local, const Placement& placement) {
    Shape shape = local;
    for (Vec2& corner : shape.corners)
        corner = placement.apply({corner.x, corner.y, 0}).xy();
    shape.radius *= radiusScale(placement);
    return shape;
}

/// A collider where it stands now, with a box that holds it, so that most pairs are told apart without its shape.
struct Placed {
    std::uint64_t serial = 0;
    const Collider* collider = nullptr;
    Object object;
    bool sensor = false;
    Placement placement;
    Rect bounds;
    std::optional<Shape> shape;

    const Shape& worldShape() {
        if (!shape)
            shape = placeShape(collider->shape(), placement);
        return *shape;
    }
};

std::vector<Placed> placeAll() {
    std::vector<Placed> placed;
    placed.reserve(Collider::active().size());
    for (const auto& [serial, collider] : Collider::active()) {
        const Placement placement = collider->object().node().world();
        const Rect local = rectHolding(collider->shape().corners);
        std::array<Vec2, 4> corners{};
        const std::array<Vec2, 4> localCorners{Vec2{local.x, local.y}, Vec2{local.x + local.width, local.y},
                                               Vec2{local.x, local.y + local.height},
                                               Vec2{local.x + local.width, local.y + local.height}};
        for (std::size_t i = 0; i < corners.size(); ++i)
            corners[i] = placement.apply({localCorners[i].x, localCorners[i].y, 0}).xy();
        const Rect bounds = grown(rectHolding(corners), collider->shape().radius * radiusScale(placement));
        placed.push_back({serial, collider, collider->object(), collider->isSensor(), placement, bounds, std::nullopt});
    }
    return placed;
}

/// Edges that only meet count, as they do for `touch`.
bool boundsMeet(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

std::vector<Contact> findContacts() {
    const PlacementHold hold; // Nothing moves until the contacts are reported.
    std::vector<Placed> placed = placeAll();
    std::vector<Contact> found;
    for (Placed& sensor : placed) {
        if (!sensor.sensor)
            continue;
        for (Placed& other : placed) {
            const bool alreadyTried = other.sensor && other.serial < sensor.serial;
            if (boundsMeet(sensor.bounds, other.bounds) && !alreadyTried && other.object != sensor.object &&
                touch(sensor.worldShape(), other.worldShape()))
                found.push_back({sensor.serial, other.serial, sensor.object, other.object});
        }
    }
    return found;
}

void tell(Object object, Object other, void (Attachment::*handler)(Object)) {
    // By index, and checked afresh: a handler may add attachments or hide the object.
    for (std::size_t index = 0; object && other && object.active() && index < object.attachments().size(); ++index)
        runLogged([&] { (*object.attachments()[index].*handler)(other); });
}

/// Reports to both sides each of `contacts` that is not among `except`.
void report(const std::vector<Contact>& contacts, const std::vector<Contact>& except,
            void (Attachment::*handler)(Object)) {
    for (const Contact& contact : contacts) {
        if (std::ranges::find(except, contact) != except.end())
            continue;
        tell(contact.sensor, contact.other, handler);
        tell(contact.other, contact.sensor, handler);
    }
}

} // namespace

Shape Collider::circle(float radius, Vec2 centre) {
    return {{centre}, radius};
}

Shape Collider::box(Vec2 size, Vec2 centre) {
    const Vec2 low = centre - size / 2;
    const Vec2 high = centre + size / 2;
    return polygon({low, {high.x, low.y}, high, {low.x, high.y}});
}

Shape Collider::polygon(std::vector<Vec2> corners) {
    return {std::move(corners)};
}

Shape Collider::worldShape() const {
    return placeShape(shape_, object_.node().world());
}

std::vector<Object> collidersAt(Vec2 point) {
    std::multimap<float, Object> byDistance;
    for (const auto& [serial, collider] : Collider::active()) {
        const Shape shape = collider->worldShape();
        if (touch(shape, Collider::circle(0, point)))
            byDistance.emplace(distance(point, rectHolding(shape.corners).centre()), collider->object());
    }
    std::vector<Object> objects;
    for (const auto& [away, object] : byDistance)
        objects.push_back(object);
    return objects;
}

namespace {

/// Whether an active collider lies within a box, worked out again only when colliders come or go or nodes move to
/// other parents.
bool anyInABox() {
    static bool answer = false;
    static std::optional<std::pair<std::uint64_t, std::uint64_t>> madeAt;
    if (const std::pair now{Collider::comings(), ancestryChanges()}; madeAt != now) {
        answer = std::ranges::any_of(Collider::active(), [](const auto& entry) {
            for (const Node* node = entry.second->object().tryNode(); node; node = node->parent)
                if (node->box)
                    return true;
            return false;
        });
        madeAt = now;
    }
    return answer;
}

} // namespace

void stepContacts() {
    static std::vector<Contact> contacts;
    static std::uint64_t checkedAt = 0;
    static std::uint64_t interfaceCheckedAt = 0;
    // Only where the world changed can a contact come or go, unless a collider lies within a box that the interface
    // may move.
    const bool interfaceChanged = std::exchange(interfaceCheckedAt, interfaceChangeCount()) != interfaceChangeCount();
    if (std::exchange(checkedAt, worldChangeCount()) == worldChangeCount() && !(interfaceChanged && anyInABox()))
        return;
    const std::vector<Contact> before = std::exchange(contacts, findContacts());
    // Ends first: crossing from one stretch of water into the next must leave the caravan afloat.
    report(before, contacts, &Attachment::onContactEnd);
    report(contacts, before, &Attachment::onContactStart);
}

} // namespace engine

#pragma once

#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

// Plane geometry that only drawing and colliders need.
namespace engine {

inline float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

/// Positive when `b` points to the left of `a`.
inline float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// `vector` turned anticlockwise.
inline Vec2 rotated(Vec2 vector, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 turn{std::cos(radians), std::sin(radians)};
    return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}

inline float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float squared = dot(along, along);
    const float share = squared > 0 ? std::clamp(dot(point - from, along) / squared, 0.0f, 1.0f) : 0;
    return distance(point, from + along * share);
}

/// The rectangle with two opposite corners at `a` and `b`.
inline Rect rectBetween(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

inline Rect rectAround(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

inline Rect grown(Rect area, float margin) {
    return {area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin};
}

/// The least rectangle that holds both.
inline Rect united(Rect a, Rect b) {
    return rectBetween({std::min(a.x, b.x), std::min(a.y, b.y)},
                       {std::max(a.x + a.width, b.x + b.width), std::max(a.y + a.height, b.y + b.height)});
}

inline Rect rectHolding(std::span<const Vec2> points) {
    Rect area = points.empty() ? Rect{} : rectAround(points.front(), {});
    for (const Vec2 point : points)
        area = united(area, rectAround(point, {}));
    return area;
}

/// Moves each edge to the nearest pixel boundary, so that neighbours stay neighbours.
inline Rect snapped(Rect area) {
    const auto rounded = [](float value) { return std::floor(value + 0.5f); };
    const float left = rounded(area.x);
    const float top = rounded(area.y);
    return {left, top, rounded(area.x + area.width) - left, rounded(area.y + area.height) - top};
}

/// A rectangle that holds `area` however it is turned about its centre.
inline Rect turningRoom(Rect area) {
    const float diagonal = area.size().length();
    return rectAround(area.centre(), {diagonal, diagonal});
}

/// False also where either holds a NaN.
inline bool overlap(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace engine

#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

/// A point, size or direction in a plane. The y axis points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    float length() const { return std::sqrt(x * x + y * y); }
};

/// A position or scale. Depth never affects drawing, but it counts in distances.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }

    /// The direction alone; zero for a vector too short to have one.
    Vec3 normalized() const {
        const float size = length();
        return size > 1e-5f ? *this / size : Vec3{};
    }
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}
inline float distance(Vec3 a, Vec3 b) {
    return (a - b).length();
}

/// An upright rectangle, given by the corner with the least coordinates and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Rect&) const = default;
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    /// What the two have in common; empty if they lie apart.
    Rect intersection(const Rect& other) const {
        const float left = std::fmax(x, other.x);
        const float low = std::fmax(y, other.y);
        return {left, low, std::fmin(x + width, other.x + other.width) - left,
                std::fmin(y + height, other.y + other.height) - low};
    }
};

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    bool operator==(const Color&) const = default;
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

/// The value that lies the fraction `t` of the way from one to the other.
template <class T>
constexpr T mix(T from, T to, float t) {
    return from + (to - from) * t;
}

constexpr Color mix(Color from, Color to, float t) {
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

} // namespace engine

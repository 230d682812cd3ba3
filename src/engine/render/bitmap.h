#pragma once

#include "engine/geometry.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

/// 0xAARRGGBB, with the colour already multiplied by the opacity, so that filtering leaves no dark fringes.
using Pixel = std::uint32_t;

Pixel toPixel(Color color);

/// Pixels in rows from the top.
class Bitmap {
public:
    Bitmap() = default;
    /// Transparent to begin with.
    Bitmap(int width, int height);

    /// An empty bitmap if the file cannot be read. Several may be read at once, each on a thread of its own.
    static Bitmap load(const std::filesystem::path& file);
    /// Writes an opaque PNG file. Throws if it cannot.
    void save(const std::filesystem::path& file) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    std::size_t bytes() const { return pixels_.size() * sizeof(Pixel); }

    /// The size of the picture in pixels. It falls short of the bitmap's where an odd size was halved.
    Vec2 extent() const { return extent_; }

    /// Tells this bitmap from every other, so that painters can keep what they derive from it.
    std::uint64_t id() const { return id_; }
    /// Expires once this bitmap and every copy of it are gone, so that what a painter derives from it can go too.
    std::weak_ptr<const void> lifetime() const { return life_; }

    Pixel* row(int y) { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }
    const Pixel* row(int y) const { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }

    /// The same picture at half the size.
    Bitmap halved() const;

private:
    int width_ = 0;
    int height_ = 0;
    Vec2 extent_;
    std::uint64_t id_ = 0;
    std::shared_ptr<const bool> life_;
    std::vector<Pixel> pixels_;
};

} // namespace engine

#pragma once

#include "engine/geometry.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The border of a nine-slice picture, in units.
struct SliceBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// What the sprite index says about one picture.
struct SpriteInfo {
    std::string name;
    bool exists = false;
    Vec2 size; ///< In units.
    float pixelsPerUnit = 1;
    SliceBorder border;
    bool tiled = false;     ///< Edges and centre repeat instead of stretching.
    Vec2 pivot{0.5f, 0.5f}; ///< As fractions of the size, y upward.
};

/// A picture by name, such as "Image/goods/tea". It is as cheap as a pointer; pixels load when first drawn.
class Sprite {
public:
    /// No picture.
    Sprite() = default;

    /// Looks `name` up. An unknown name draws nothing and is logged once; an empty one is no picture.
    explicit Sprite(std::string_view name);

    /// Whether there is something to draw.
    explicit operator bool() const { return info().exists; }

    const SpriteInfo& info() const;
    const std::string& name() const { return info().name; }
    Vec2 size() const { return info().size; }
    bool isSliced() const;

    bool operator==(const Sprite&) const = default;

private:
    const SpriteInfo* info_ = nullptr;
};

/// Whether a picture is called `name`. Asking does not count as a miss.
bool spriteExists(std::string_view name);

/// Tells how the copies of pictures that hold words are named for the reader's script: by an ending such as "TC",
/// or none. The game gives it; until then there is none.
void setScriptEnding(std::function<std::string()> ending);

/// `name`, or the name of its copy in the reader's script where there is one. The layouts' pictures are looked up so.
std::string inReadersScript(std::string_view name);

/// The names of all pictures that start with `prefix`, sorted.
std::vector<std::string> spriteNames(std::string_view prefix = {});

/// Every name asked for in vain so far, in order of the first miss.
const std::vector<std::string>& missingSprites();

} // namespace engine

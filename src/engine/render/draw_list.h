#pragma once

#include "engine/geometry.h"
#include "engine/render/sprite.h"
#include "engine/text/text_layout.h"

#include <variant>
#include <vector>

// Everything here is in screen pixels from the bottom left corner, y upward.
// Rotations are in degrees, anticlockwise.
namespace engine {

/// A picture stretched over a rectangle.
struct SpriteDraw {
    Sprite sprite;
    Rect area;
    Color tint{1, 1, 1, 1};
    float rotation = 0; ///< About the centre of `area`.
    bool flipX = false;
    bool flipY = false;
    Rect source{0, 0, 1, 1}; ///< The share of the picture to show, from its bottom left.

    bool operator==(const SpriteDraw&) const = default;
};

/// A picture whose corners keep their shape while its edges and centre stretch or repeat.
struct SlicedDraw {
    Sprite sprite;
    Rect area;
    float scale = 1; ///< Screen pixels per unit of the sprite. Borders shrink further if `area` is too small.
    Color tint{1, 1, 1, 1};

    bool operator==(const SlicedDraw&) const = default;
};

/// A rectangle of one colour.
struct FillDraw {
    Rect area;
    Color color;

    bool operator==(const FillDraw&) const = default;
};

/// A smooth line with round ends.
struct LineDraw {
    Vec2 from;
    Vec2 to;
    float width = 1;
    Color color;

    bool operator==(const LineDraw&) const = default;
};

/// A block of text, rasterised at the size it has on the screen.
struct TextDraw {
    TextLayoutPtr layout;
    Vec2 topLeft;
    float scale = 1; ///< Screen pixels per unit of the layout.
    Color color;     ///< Colour tags replace it but keep its opacity.
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0; ///< In units of the layout.
    float rotation = 0;     ///< About `topLeft`.
    bool onPaper = false;   ///< Colours too pale for a light ground take their paper ink (`paperInkOf`).

    bool operator==(const TextDraw&) const = default;
};

/// Confines what follows to `area`, within any clip already in force.
struct PushClip {
    Rect area;

    bool operator==(const PushClip&) const = default;
};

/// Ends the latest `PushClip`.
struct PopClip {
    bool operator==(const PopClip&) const = default;
};

using DrawCommand = std::variant<SpriteDraw, SlicedDraw, FillDraw, LineDraw, TextDraw, PushClip, PopClip>;

/// One frame, back to front. It holds no pixels, and a frame equal to the last one is not drawn again.
class DrawList {
public:
    void add(DrawCommand command) { commands_.push_back(std::move(command)); }
    void append(const DrawList& later) {
        commands_.insert(commands_.end(), later.commands_.begin(), later.commands_.end());
    }
    /// Those of `other`'s commands from `begin` up to `end`.
    void append(const DrawList& other, std::size_t begin, std::size_t end) {
        commands_.insert(commands_.end(), other.commands_.begin() + static_cast<std::ptrdiff_t>(begin),
                         other.commands_.begin() + static_cast<std::ptrdiff_t>(end));
    }
    void clear() { commands_.clear(); }
    const std::vector<DrawCommand>& commands() const { return commands_; }

    bool operator==(const DrawList&) const = default;

private:
    std::vector<DrawCommand> commands_;
};

} // namespace engine

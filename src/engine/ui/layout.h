#pragma once

#include "engine/geometry.h"

#include <limits>
#include <optional>

namespace engine {

/// How a box arranges the children that are not anchored.
enum class Flow {
    stack, ///< On top of each other.
    row,
    column,
    grid,
    viewport, ///< As a stack, but the child may be larger in the directions that scroll.
};

/// Where something stands in the room it is given. The start is the left or the top.
enum class Align { start, center, end, stretch };

/// What a row or column does with the room that its children leave.
enum class Justify { start, center, end, between };

struct Edges {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

/// A width or a height. Unless it is fixed, it follows the content and the room on offer.
struct Length {
    std::optional<float> fixed;
    float min = 0;
    float max = std::numeric_limits<float>::infinity();
};

/// Two corners as fractions of the parent, from its bottom left. Along an axis where they differ the box stretches
/// between them; where they agree it keeps its own size and stands there with its pivot.
struct Anchors {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};
};

/// Everything that decides the size and place of a box and of its children, in canvas units.
struct Layout {
    Length width;
    Length height;
    float grow = 0; ///< Its share of what a row or column has left.
    Edges margin;
    std::optional<Align> placeX; ///< Overrides the parent's `align`.
    std::optional<Align> placeY;
    bool isCell = false; ///< It keeps its room while hidden and its width whatever it holds, so columns line up.

    std::optional<Anchors> anchors; ///< Takes it out of its parent's flow.
    bool coversScreen = false;      ///< It is as large as the screen, however its ancestors are placed or scaled.
    Vec2 pivot{0.5f, 0.5f};         ///< The point it is positioned, scaled and turned by.

    Flow flow = Flow::stack;
    Edges padding;
    Vec2 gap;
    Align align = Align::stretch; ///< Across a row or column; both ways in a stack or a grid's cell.
    Justify justify = Justify::start;
    int columns = 0; ///< Of a grid; with 0, as many cells as fit.
    Vec2 cell;       ///< Of a grid; 0 shares the width out, or fits the height to each row.
    bool scrollsX = false;
    bool scrollsY = false;
};

/// The length that something asks for, and how far it gives way.
struct Extent {
    float hard = 0;  ///< Below this it would spill.
    float least = 0; ///< Down to this it only wraps or scrolls; below, its text shrinks.
    float natural = 0;
};

} // namespace engine

#pragma once

#include "engine/scene/node.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

class Box;

enum class ControlState { normal, hovered, pressed, disabled };

/// A box as it stands on the screen, with everything that it inherits from the boxes around it.
struct Placed {
    Object object;
    Box* box = nullptr;
    Placement onScreen; ///< From the box's own units, around its pivot, to pixels.
    Rect clip;
    std::optional<Rect> roundClip;
    float opacity = 1;
    Color ink;
    Color groundInk; ///< The ink that the picture it stands on asks for, whatever colour a layout gives its texts.
    ControlState state = ControlState::normal; ///< Of the control that it is part of.
    float sink = 0;                            ///< How far its children are pushed down.

    /// A rectangle of the box in pixels, before it is turned about its own centre.
    Rect toScreen(Rect local) const;
    Vec2 toLocal(Vec2 pixel) const;
    /// The whole box in pixels.
    Rect area() const;
    bool contains(Vec2 pixel) const;
    /// Pixels per unit.
    float scale() const;
    Color faded(Color color) const { return color.withAlpha(color.a * opacity); }
};

/// Every active box, back to front, also those scrolled out of sight. It holds until the scene next changes.
std::span<const Placed> placedBoxes();

/// A hidden box and what it holds that is shown, back to front, as they would stand if it and the hidden boxes above
/// it were shown; none unless it stands below an active box. They are laid out for that, as they would be when shown.
std::vector<Placed> placedAsShown(Object object);

/// None for an object that is not an active box.
std::optional<Placed> placedBox(Object object);

} // namespace engine

#pragma once

#include "engine/ui/placed.h"
#include "engine/ui/text.h"

// What is on the screen, for pointers that follow a widget and for tests. Rectangles are in pixels.
namespace engine {

/// None for an object that is not an active box.
std::optional<Rect> screenArea(Object object);
/// What its clips and the screen's edges leave of that; empty if nothing.
Rect visibleArea(Object object);

/// The topmost object at that pixel that catches the pointer: a control, a pointer area or something that blocks.
Object topmostAt(Vec2 pixel);
/// The same for the topmost one that reaches anywhere into that rectangle.
Object topmostOver(const Rect& area);
/// That object and all around it, innermost first.
std::vector<Object> objectsAt(Vec2 pixel);
/// The object whose control a press at that pixel would go to, interactable or not; or none.
Object controlAt(Vec2 pixel);

/// A text on an active box.
struct TextOnScreen {
    Object object;
    std::string text; ///< With its tags.
    FittedText fitted;
    Rect area; ///< Of its lines.
    Rect clip; ///< Nothing of it shows outside this.
    float fontPixels = 0;
    float opacity = 1; ///< Its colour's and its boxes' together.
    Object layer;      ///< The window, tip or canvas that it belongs to.
    bool isSample = false;
};

/// Every text that is not empty, back to front, also those scrolled out of sight.
std::vector<TextOnScreen> textsOnScreen();

/// The nearest raised box or canvas at or above the object.
Object layerOf(Object object);

} // namespace engine

#pragma once

#include "engine/scene/object.h"
#include "player/sight.h"

#include <optional>
#include <string>
#include <vector>

// Whether the pointer can get at something.
namespace play {

/// What the pointer is to do with an object.
enum class Intent {
    point, ///< Rest on it, turn the wheel over it or drag it.
    click,
};

/// The pixel in the middle of what can be seen of a widget.
engine::Vec2 aimAt(engine::Object object);

/// Why the pointer cannot do that, as the end of a sentence; nothing if it can, perhaps after scrolling a list.
std::optional<std::string> obstacleTo(engine::Object object, Intent intent);

/// Every control that a click would reach, with its caption, back to front.
std::vector<Sighting> clickableControls();

} // namespace play

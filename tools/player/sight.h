#pragma once

#include "engine/scene/object.h"

#include <string>
#include <vector>

// What a player sees. Rows that are only scrolled out of view count as seen; what lies behind a window does not.
namespace play {

/// Something to read or to press.
struct Sighting {
    engine::Object object;
    std::string text; ///< Without its tags.
};

/// What blocks the view of an active object, such as the window over it; or none.
engine::Object whatCovers(engine::Object object);

/// The labels of the map that are in view, then the texts of the interface, back to front.
std::vector<Sighting> textsInSight();

/// The text of a label or a field; for anything else, the texts shown inside it, joined by blanks.
std::string textOf(engine::Object object);

} // namespace play

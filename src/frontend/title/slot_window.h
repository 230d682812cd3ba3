#pragma once

#include "engine/scene/object.h"

namespace SaveDataWindowClass {

/// Has the title's slot list, which must be showing, load the game scene behind its progress bar. Without a current
/// slot that happens only with `forceLoad`, and begins a new game.
void enterGame(engine::Object window, bool forceLoad);

} // namespace SaveDataWindowClass

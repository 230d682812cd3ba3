#pragma once

#include "engine/scene/object.h"

namespace SaveDataWindowClass {

/// Has the title's slot list, which must be showing, load the game scene behind its progress bar, for the game in
/// `slot`; `storage::noSlot` begins a new game.
void enterGame(engine::Object window, int slot);

} // namespace SaveDataWindowClass

#pragma once

#include "engine/platform/input.h"

/// Whether the player has just let go of a key that closes an alert or turns a page.
inline bool confirmKeyReleased() {
    using engine::input::Key;
    return engine::input::wasReleased(Key::enter) || engine::input::wasReleased(Key::space);
}

#pragma once

#include "core/services/window_stack.h"
#include "engine/platform/input.h"

/// Whether the player has just let go of a key that closes an alert or turns a page. The question whether to quit
/// stands over them and keeps them as they are.
inline bool confirmKeyReleased() {
    using engine::input::Key;
    const bool released = engine::input::wasReleased(Key::enter) || engine::input::wasReleased(Key::space);
    return released && !isWindowOpen(windowName::quitWindow);
}

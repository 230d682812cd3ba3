#pragma once

#include "core/services/input_mode.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"

// What alerts and dialogue pages have in common.
namespace messageQueue {

/// A press meant for one message must not close the next.
inline constexpr float closeGuardSeconds = 0.1f;

/// Takes the input and shows a message window. Outside the game scene the messages stay queued.
inline void showWindow(WindowId window, bool& oldPause, bool changeOldPause) {
    cameraControl::holdInputForMessage();
    oldPause = game().gamePause && (changeOldPause || oldPause);
    if (windowManagerClass::windowFatherNode())
        windowManagerClass::onlyOpenNewWindow(window, false);
}

} // namespace messageQueue

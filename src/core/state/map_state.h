#pragma once

#include "core/state/session.h"

// The map's fixed pace of input. What the map and the windows tell each other is in the session's map part.

namespace cameraControl {
inline constexpr float keyBoardMoveSpeed = 15;
/// Seconds before the input mode is restored after a lock.
inline constexpr float restTime = 0.1f;

inline void resetMousePosLast() {
    session().map.mousePosLast = {};
}
} // namespace cameraControl

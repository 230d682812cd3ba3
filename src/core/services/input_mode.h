#pragma once

#include "core/state/map_state.h"

// The ways in which the map's input mode is taken away and given back. A city pick or an overlay that is still on
// screen gets its own mode back, or it would take no more taps.

namespace cameraControl {

/// An alert or a dialogue page takes all input.
void holdInputForMessage();
/// The messages are over and a window is still open.
void returnInputToWindow();
/// Keeps the map from taking a press that was meant for a control.
void lockInputBriefly();
/// After a moment, gives the input to the windows if any is open, and otherwise to the map.
void delayRestoreTouchmode();

} // namespace cameraControl

namespace toolClass {
void delayChangeTouchmode(TouchMode targetTouchMode, float delayTime);
} // namespace toolClass

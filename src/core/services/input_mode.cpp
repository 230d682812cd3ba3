/*
 * Decides who receives map input by writing session().map.touchMode. A message takes it and saves
 * the previous mode; the other functions hand it to a window, to the map or to a pick whose window
 * is still open.
 */
#include "core/services/input_mode.h"

#include "core/services/window_stack.h"
#include "core/state/session.h"
#include "engine/scene/tween.h"

namespace cameraControl {
namespace {

/// Whether `mode` lets the player use the map through a window that is still there.
bool isLivePick(TouchMode mode) {
    return (mode == TouchMode::pickHome && isWindowOpen(windowName::moveHouseWindow)) ||
           (mode == TouchMode::overlay && isWindowOpen(windowName::emptyWindow));
}

bool modeIsSpokenFor() {
    return isLivePick(session().map.touchMode) || (session().map.touchMode == TouchMode::message && isMessageShowing());
}

} // namespace

void holdInputForMessage() {
    // A second message must not save message as the mode to return to, or a pick such as pickHome
    // would be lost.
    if (session().map.touchMode != TouchMode::message)
        session().notices.modeBeforeMessage = session().map.touchMode;
    session().map.touchMode = TouchMode::message;
}

void returnInputToWindow() {
    session().map.touchMode =
        isLivePick(session().notices.modeBeforeMessage) ? session().notices.modeBeforeMessage : TouchMode::window;
}

void lockInputBriefly() {
    if (!modeIsSpokenFor())
        session().map.touchMode = TouchMode::window;
    delayRestoreTouchmode();
}

void delayRestoreTouchmode() {
    engine::after(restTime, [] {
        const engine::Object root = windowManagerClass::windowFatherNode();
        // Checked again when the delay ends, since a message or a pick may have taken the input in
        // the meantime.
        if (!modeIsSpokenFor())
            session().map.touchMode = root && root.active() ? TouchMode::window : TouchMode::map;
    });
}

} // namespace cameraControl

void toolClass::delayChangeTouchmode(TouchMode targetTouchMode, float delayTime) {
    engine::after(delayTime, [targetTouchMode] { session().map.touchMode = targetTouchMode; });
}

#include "core/rules/run_state.h"

#include "core/rules/static_data.h"
#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "core/state/session.h"

namespace controlButtonClass {
namespace {

void runAt(float speed) {
    game().alwaysGamePause = game().gamePause = false;
    game().gameSpeed = speed;
    lockTouchMode();
}

} // namespace

void pauseGame() {
    session().clock.oldGameSpeed = game().gameSpeed;
    game().gamePause = true;
}

void resumeGame() {
    if (!game().alwaysGamePause)
        session().clock.oldGameSpeed == session().run.highSpeed ? speed2ButtonFunc() : speed1ButtonFunc();
}

void pauseButtonFuncStatic(bool changeAlwaysGamePause) {
    game().alwaysGamePause = changeAlwaysGamePause;
    game().gamePause = true;
    lockTouchMode();
}

void speed1ButtonFunc() {
    runAt(staticData::normalSpeed);
}

void speed2ButtonFunc() {
    runAt(session().run.highSpeed);
}

void lockTouchMode() {
    // The map lets go of the input at once, so that it takes no press meant for a control in this frame; what it gets
    // back, and when, is settled at the end of the frame.
    if (session().map.touchMode == TouchMode::map)
        session().map.touchMode = TouchMode::window;
    session().clock.lockInputBriefly = true;
    cameraControl::resetMousePosLast();
}

} // namespace controlButtonClass

void ActivityPause::begin() {
    oldPause = game().gamePause;
    controlButtonClass::pauseGame();
}

void ActivityPause::end() const {
    if (!oldPause)
        controlButtonClass::resumeGame();
}

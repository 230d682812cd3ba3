/*
 * Keeps the game's pause flags and speed. Pausing remembers the speed and resuming goes back to
 * it, unless the lasting pause is set; choosing a speed clears both pauses.
 */
#include "clock/rules/run_state.h"

#include "core/services/input_mode.h"
#include "core/state/game_data.h"

namespace controlButtonClass {
namespace {

void runAt(float speed) {
    game().alwaysGamePause = game().gamePause = false;
    game().gameSpeed = speed;
    lockTouchMode();
}

} // namespace

void pauseGame() {
    oldGameSpeed = game().gameSpeed;
    game().gamePause = true;
}

void resumeGame() {
    // Any remembered speed other than the high one resumes at normal speed.
    if (!game().alwaysGamePause)
        oldGameSpeed == staticData::highSpeed ? speed2ButtonFunc() : speed1ButtonFunc();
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
    runAt(staticData::highSpeed);
}

void lockTouchMode() {
    cameraControl::lockInputBriefly();
    cameraControl::resetMousePosLast();
}

} // namespace controlButtonClass

void ActivityPause::begin() {
    // A game that was already paused must stay so afterwards, so end() resumes only what begin()
    // itself paused.
    oldPause = game().gamePause;
    controlButtonClass::pauseGame();
}

void ActivityPause::end() const {
    if (!oldPause)
        controlButtonClass::resumeGame();
}

#pragma once

#include "core/rules/static_data.h"

/// Whether the clock runs, and how fast. An activity's pause is lifted by its resume; the player's own is not.
namespace controlButtonClass {

void pauseGame();
void resumeGame();

/// The player's stop.
void pauseButtonFuncStatic(bool changeAlwaysGamePause = true);
/// Normal speed.
void speed1ButtonFunc();
/// High speed.
void speed2ButtonFunc();

/// Keeps a press on a control from also acting on the map.
void lockTouchMode();

} // namespace controlButtonClass

/// The pause of one activity: it lets the clock run again only if it was running before.
class ActivityPause {
public:
    void begin();
    void end() const;

private:
    bool oldPause = true;
};

#include "clock/rules/frame_driver.h"

#include "clock/rules/countdowns.h"
#include "clock/rules/day_tick.h"
#include "core/state/game_data.h"
#include "core/state/session.h"
#include "engine/platform/clock.h"
#include "travel/rules/journey.h"
#include "travel/rules/robbery.h"

namespace timeAddOne {
namespace {

/// Milliseconds since 1970, on the local clock.
std::int64_t GetTimestamp(engine::Ticks localTime) {
    constexpr engine::Ticks startOf1970 = 621'355'968'000'000'000;
    return (localTime - startOf1970) / engine::ticksPerMillisecond;
}

} // namespace

void FrameDriver::onFrame() {
    // The days stand still while the player reads, while robbers wait for an answer, and while a window holds them: the
    // question whether to quit, the system menu and the slot lists.
    const NoticesSession& notices = session().notices;
    const bool reading = notices.alertWindow.InAlert || notices.peopleWindow.InPeopleSay ||
                         session().clock.answerAwaited || notices.followUpWaiting;
    bool& ForcePauseGame = session().clock.ForcePauseGame;
    ForcePauseGame = reading || session().travel.robbersAwaitAnswer || session().clock.held();
    if (ForcePauseGame)
        return;
    if (EventClass::canStartEvent())
        return EventClass::StartEvent();
    tickIfDayIsOver();
    if (game().gamePause)
        return;
    robberClass::robberCheck();
    playerMoveClass::advanceJourney();
}

void FrameDriver::tickIfDayIsOver() {
    const std::int64_t now = GetTimestamp(engine::localTicks());
    if (lastTime == 0 || now < lastTime) {
        lastTime = now;
    } else if (static_cast<float>(now - lastTime) >= 1000 / game().gameSpeed && !game().gamePause) {
        // There is no catching up: however late this frame is, it is one day.
        lastTime = now;
        timeAddOneFunc(1);
    }
}

} // namespace timeAddOne

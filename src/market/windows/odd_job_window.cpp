#include "clock/rules/day_tick.h"
#include "core/rules/run_state.h"
#include "core/windows/window.h"
#include "engine/scene/tween.h"
#include "market/rules/odd_jobs.h"

namespace earnMoneyClass {
namespace {

/// One odd job: a porter crosses the quay, and the wage is paid. It cannot be called off.
class Window : public engine::Component {
    void onOpen() override {
        constexpr float startX = 225;
        constexpr float endX = -250;
        constexpr float walkSeconds = 1;
        if (walk.playing())
            return;
        pause.begin();
        earnMoneyFront.setLocalPosition({startX, 0, 0});
        walk = engine::moveLocalTo(earnMoneyFront, {endX, 0, 0}, walkSeconds).onComplete([this] { moveEnd(); });
    }

    void moveEnd() {
        settleJob();
        timeAddOne::timeAddOneFunc(jobDays);
        tireFromJob();
        // After a collapse this window has left the back stack, and the market with it.
        backButtonClass::dismissWindow(object());
        if (const engine::Object below = backButtonClass::topWindow())
            below.show();
        pause.end();
    }

    engine::Object earnMoneyFront = ref("earnMoneyFront");
    engine::Tween walk;
    ActivityPause pause;
};

const engine::Registration<Window> registration{"earnMoneyClass"};

} // namespace
} // namespace earnMoneyClass

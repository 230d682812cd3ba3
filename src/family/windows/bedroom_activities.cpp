#include "family/windows/bedroom_activities.h"

#include "core/rules/run_state.h"
#include "core/windows/window.h"
#include "engine/scene/tween.h"
#include "family/rules/bedroom.h"

namespace {

void returnToBedroom(engine::Object activity) {
    backButtonClass::dismissWindow(activity);
    if (const engine::Object bedroom = backButtonClass::topWindow())
        bedroom.show();
}

} // namespace

namespace BedroomSleepWindowClass {
namespace {

/// A long sleep runs faster.
float secondsPerDay(int days) {
    return days <= 7 ? 0.25f : days <= 15 ? 0.2f : 0.15f;
}

/// Sleep at home: the sun and the moon go round once for each day.
class Window : public engine::Component {
public:
    /// The day that has begun is still slept.
    void EndButton() {
        if (SleepDays >= 1)
            passDay();
        SleepEnd();
    }

private:
    void onCreate() override { backButtonClass::AddForbidWindow(object().name()); }
    void onOpen() override { run(Rotate()); }

    engine::Routine Rotate() {
        const float seconds = secondsPerDay(SleepDays);
        while (SleepDays >= 1) {
            setText(Text, SleepDays);
            engine::killTweens(Image);
            Image.setRotation(0);
            engine::rotateTo(Image, -360, seconds).ease(engine::Ease::linear);
            passDay();
            co_await engine::seconds(seconds);
        }
        SleepEnd();
    }

    static void passDay() {
        --SleepDays;
        bedroomWindowClass::sleepOneDay();
    }

    void SleepEnd() {
        // The head's death during the night has closed every window.
        if (!object().active())
            return;
        returnToBedroom(object());
        if (game().PilaoValueFloat <= 0)
            showAlert("您已消除了所有疲劳");
    }

    engine::Object Image = ref("Image");
    engine::Object Text = ref("Text");
};

const engine::Registration<Window> registration{"BedroomSleepWindowClass", {{"EndButton", &Window::EndButton}}};

} // namespace
} // namespace BedroomSleepWindowClass

namespace sexWindowClass {
namespace {

/// A try for a child, of which the player sees the moon crossing the sky.
class Window : public engine::Component {
    void onOpen() override {
        setImage(find("sexBg"), ReturnResource::letteredImage("icon/sexBg"));
        pause.begin();
        const float height = moon.localPosition().y;
        moon.setLocalPosition({225, height, 0});
        engine::moveLocalTo(moon, {-250, height, 0}, 1.25f).onComplete([this] { moveEnd(); });
    }

    void moveEnd() {
        tryForChild();
        returnToBedroom(object());
        alertWindowClass::openAlertWindow();
        pause.end();
        spendDaysAtHome();
    }

    engine::Object moon = ref("moon");
    ActivityPause pause;
};

const engine::Registration<Window> registration{"sexWindowClass"};

} // namespace
} // namespace sexWindowClass

#include "core/services/window_stack.h"
#include "core/state/session.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/component.h"
#include "engine/ui/interface.h"
#include "frontend/saves/game_manager.h"

namespace quitWindowClass {
namespace {

/// Asks before the game's window closes on a game, with the warning that leaving for the title gives. Nothing is
/// saved either way; the settings were written as they changed.
///
/// The question stands apart from the back stack, as the messages do, so that what the windows behind it do with
/// the stack when an animation ends or a step is done leaves it standing, and staying leaves them as they were.
class Question : public engine::Component {
public:
    void stay() { leave(object()); }

private:
    static constexpr std::string_view holder = "quitWindow";

    // The days stand still while it asks.
    void onOpen() override { session().clock.hold(holder); }
    void onClose() override { session().clock.release(holder); }

    static void leave(engine::Object question) {
        if (!question)
            return;
        question.hide();
        if (!isAnyWindowOpen())
            windowManagerClass::setWindowFatherNodeUnActive();
    }

    // Back, the right button, answers it as Cancel does; the map and the windows leave the button to it meanwhile.
    // It goes at the next step, so that nothing behind it takes this press for a Back of its own.
    void onFrame() override {
        if (engine::input::wasPressed(engine::input::MouseButton::right))
            engine::callNextStep([question = object()] { leave(question); });
    }
};

/// Keeps the window open while a game is on, and puts the question over whatever is showing.
class Asker : public engine::Component {
    bool onCloseRequest() override {
        // A second close while the question stands keeps the one question; only its answer quits.
        if (isWindowOpen(windowName::quitWindow))
            return true;
        // A field being typed in lets go of the keys, as at a click on the question.
        engine::selectWidget({});
        windowManagerClass::onlyOpenNewWindow(windowName::quitWindow, false);
        return true;
    }
};

const engine::Registration<Question> question{"quitWindowClass",
                                              {{"stay", &Question::stay}, {"quit", GameManager::quitGame}}};
const engine::Registration<Asker> asker{"askBeforeQuitting"};

} // namespace
} // namespace quitWindowClass

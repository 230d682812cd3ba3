#include "core/services/window_stack.h"
#include "engine/scene/component.h"
#include "engine/ui/interface.h"
#include "frontend/saves/game_manager.h"

namespace quitWindowClass {
namespace {

/// Asks before the game's window closes on a game, with the warning that leaving for the title gives. Nothing is
/// saved either way; the settings were written as they changed.
class Question : public engine::Component {
public:
    void stay() { backButtonClass::dismissWindow(object()); }
};

/// Keeps the window open while a game is on, and puts the question over whatever is showing.
class Asker : public engine::Component {
    bool onCloseRequest() override {
        // A second close while the question stands keeps the one question; only its answer quits.
        if (isWindowOpen(windowName::quitWindow))
            return true;
        // A field being typed in lets go of the keys, as at a click on the question.
        engine::selectWidget({});
        windowManagerClass::onlyOpenNewWindow(windowName::quitWindow);
        return true;
    }
};

const engine::Registration<Question> question{"quitWindowClass",
                                              {{"stay", &Question::stay}, {"quit", GameManager::quitGame}}};
const engine::Registration<Asker> asker{"askBeforeQuitting"};

} // namespace
} // namespace quitWindowClass

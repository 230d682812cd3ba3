/*
 * Puts one coded city event to the player as a question with two options and carries out the
 * chosen one. Opening looks the event up by the session's code and keeps it; a click runs the
 * option's steps, remembers the choice and closes the window.
 */
#include "clock/legacy/coded_events.h"
#include "clock/rules/city_events.h"
#include "clock/windows/choice_window.h"
#include "core/rules/list_tools.h"
#include "core/state/game_data.h"
#include "core/state/session.h"

using namespace cityRandomEventClass;

namespace {

/// Presents the city events of older versions.
class Window : public ChoiceWindow {
public:
    void clickButtonA() { take("A", &CodedEvent::a); }
    void clickButtonB() { take("B", &CodedEvent::b); }

private:
    void onOpen() override {
        event = codedEvent(session().clock.EventCode);
        if (event)
            present(event->question, describe("A", event->a), describe("B", event->b));
    }

    static Option describe(std::string_view Code, const CodedEvent::Option& option) {
        // The label gives the outcome away, so it stays hidden until this option is on record as
        // taken before. The button's text is shown either way.
        const bool known = listToolClass::listContainString(game().selectedRandomCityEvent, optionRecord(Code));
        return {option.button, known ? option.label : "?????"};
    }

    void take(std::string_view Code, CodedEvent::Option CodedEvent::*option) {
        if (event)
            (*event.*option).take();
        rememberOption(game().selectedRandomCityEvent, Code);
        closeAndTell();
    }

    // Kept from opening to click, so that the sums taken are those worked out for the question,
    // even if the title has changed since. Empty when the code names no event.
    std::optional<CodedEvent> event;
};

const engine::Registration<Window> registration{
    "chooseEventWindowClass", {{"clickButtonA", &Window::clickButtonA}, {"clickButtonB", &Window::clickButtonB}}};

} // namespace

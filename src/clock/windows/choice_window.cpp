/*
 * Puts a city event to the player and carries out the answer. The base class fills the texts and
 * closes the window; the derived one makes a new `CityChoice` at each opening, so `ClickButton`
 * relies on `onOpen` having run. The window stays open while `take` returns false.
 */
#include "clock/windows/choice_window.h"

#include "clock/rules/city_choice.h"
#include "core/rules/city_data.h"
#include "core/state/map_state.h"
#include "core/state/session.h"
#include "core/windows/window.h"

void ChoiceWindow::present(std::string_view question, const Option& a, const Option& b) {
    setImage(view, engine::Sprite("Image/city/cover/" + GetCityData::RankByName(session().map.currentCityName)));
    setText(mainLabel, question);
    setText(buttonA["Text"], a.caption);
    setText(effectA, a.effect);
    setText(buttonB["Text"], b.caption);
    setText(effectB, b.effect);
}

void ChoiceWindow::closeAndTell() {
    // An option may have opened a message above this window. Closing the top one would then remove
    // that message, so this window is dismissed by its object.
    if (backButtonClass::topWindow() == object())
        backButtonClass::closeTopWindow();
    else
        backButtonClass::dismissWindow(object());
    session().notices.alertWindow.oldPause = true;
    alertWindowClass::openAlertWindow();
}

namespace {

class Window : public ChoiceWindow {
public:
    void ClickButton(std::string_view Code) {
        if (choice->take(Code))
            closeAndTell();
    }

private:
    void onOpen() override {
        choice.emplace();
        present(choice->question(), {trans(choice->event().ButtonTextA), choice->effectLabel("A")},
                {trans(choice->event().ButtonTextB), choice->effectLabel("B")});
    }

    std::optional<CityChoice> choice;
};

const engine::Registration<Window> registration{"ChooseEventWindow_2_0", {{"ClickButton", &Window::ClickButton}}};

} // namespace

#include "people/windows/swap_confirmation.h"

#include "core/windows/window.h"

namespace comfirmWindowClass {
namespace {

class Window : public engine::Component {
public:
    void backButton() { backButtonClass::dismissWindow(object()); }

private:
    void onOpen() override {
        setText(find("name1Label"), choosePeopleName);
        setText(find("old1Label"), choosePeopleState);
        setText(find("new1Label"), targetState);
        setText(find("name2Label"), targetWorkPeopleName);
        setText(find("old2Label"), targetState);
        setText(find("new2Label"), targetWorkPeopleNewState);
    }
};

const engine::Registration<Window> registration{"comfirmWindowClass", {{"backButton", &Window::backButton}}};

} // namespace
} // namespace comfirmWindowClass

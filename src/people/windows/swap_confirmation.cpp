/*
 * Shows the old and new posts of two people before they exchange them, filled from the SwapArgs
 * that open stores in the window.
 */
#include "people/windows/swap_confirmation.h"

#include "core/windows/window.h"

#include <utility>

namespace comfirmWindowClass {
namespace {

class Window : public engine::Component {
public:
    SwapArgs args;

    void backButton() { backButtonClass::dismissWindow(object()); }

private:
    void onOpen() override {
        setText(find("name1Label"), args.choosePeopleName);
        setText(find("old1Label"), args.choosePeopleState);
        // targetState appears twice, as the new post of one person and the old post of the other.
        setText(find("new1Label"), args.targetState);
        setText(find("name2Label"), args.targetWorkPeopleName);
        setText(find("old2Label"), args.targetState);
        setText(find("new2Label"), args.targetWorkPeopleNewState);
    }
};

const engine::Registration<Window> registration{"comfirmWindowClass", {{"backButton", &Window::backButton}}};

} // namespace

void open(engine::Object window, SwapArgs args) {
    // The texts go in before the window opens, because onOpen reads them.
    window.get<Window>().args = std::move(args);
    windowManagerClass::onlyOpenNewWindow(window);
}

} // namespace comfirmWindowClass

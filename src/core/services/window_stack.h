#pragma once

#include "core/services/window_name.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <string>
#include <utility>
#include <vector>

// A window builds its content each time it is shown. These operations show windows, and keep the way back.

namespace windowManagerClass {

/// The parent of all windows, found in the running scene; none outside the game scene.
engine::Object windowFatherNode();

/// What the parent of all windows keeps for as long as its scene lasts: the way back through the open windows. The
/// window root's component is one.
class Stack : public engine::Component {
public:
    /// The back stack, top last. A window may be on it more than once.
    std::vector<engine::Object> windowList;
    /// Windows that Back does not close.
    std::vector<std::string> forbidBackWindow{
        "robWindow",       "comfirmBargainWindow", "HeirloomSelectWindow", "BargainWindow",
        "XingshangWindow", "meireningWindow",      "titleUpgradingWindow", "sexWindow",
        "StudyingWindow",  "earnMoneyWindow",      "ShangZhanWindow",      "chooseNewBossWindow"};
};

/// It is an error if there is no such window.
engine::Object FindWindowByName(WindowId window);

/// Shows a window over the others, and pushes it on the back stack even if it is there already.
void onlyOpenNewWindow(WindowId window, bool addBackList = true);
/// The same for a window in hand, such as one that lies inside another.
void onlyOpenNewWindow(engine::Object window, bool addBackList = true);
/// Shows a window for what it is opened for: its component `Window` takes `arguments` as its member `args` before it
/// builds, so that what the player chose stays with the window rather than in a variable of its namespace.
template <class Window, class Arguments>
void openWith(WindowId window, Arguments arguments, bool addBackList = true) {
    const engine::Object shown = FindWindowByName(window);
    shown.get<Window>().args = std::move(arguments);
    onlyOpenNewWindow(shown, addBackList);
}
/// Hides `oldWindow` first. It keeps its place on the back stack, so Back returns to it.
void openNewWindow(engine::Object oldWindow, WindowId window, bool addBackList = true);

engine::Object setWindowFatherNodeActive();
void setWindowFatherNodeUnActive();
/// Close all, under another name.
void closeOtherWindow();

/// Undoes the window root's scale for one object.
void noScaleObj(engine::Object obj);
/// The same for the object's child "Panel", if it has one.
void noScalePanel(engine::Object obj);

} // namespace windowManagerClass

namespace backButtonClass {

/// The back stack, top last. A window may be on it more than once. It is an error if there is no window root.
std::vector<engine::Object>& windowList();
/// Windows that Back does not close; none without a window root.
bool isForbidden(std::string_view windowName);

/// Back: closes the top window and redraws the one below. Does nothing under an alert or a dialogue page.
void backButtonStatic(bool RefreshUp = true);
/// What Back does, with none of its refusals.
void closeTopWindow(bool RefreshUp = true);
/// Hides a window and takes its topmost entry off the back stack, leaving the others as they are.
void dismissWindow(engine::Object window);

/// The top of the back stack, or none.
engine::Object topWindow();
/// Whether `top` is showing at the top of the back stack, with `below` next under it.
bool isOpenAbove(WindowId top, WindowId below);
/// Pushes a window unless it is the top already.
void AddWindowList(engine::Object NewObj);

void AddForbidWindow(std::string_view windowName);
void RemoveForbidWindow(std::string_view windowName);
/// Back for a window that refuses the player's Back.
void backForbidWindow(std::string_view windowName);

} // namespace backButtonClass

namespace closeButtonClass {
/// Close all: back to the map. An alert or a dialogue page that is showing stays to be read, and the question whether
/// to quit stays to be answered.
void closeButtonFuncStatic();
} // namespace closeButtonClass

/// False too if there is no such window, or no game scene.
bool isWindowOpen(WindowId window);
/// Whether any window is showing, alerts and dialogue included.
bool isAnyWindowOpen();
/// Whether an alert or a dialogue page is showing.
bool isMessageShowing();
/// What follows the last message unless its sender asked for more: the input goes back to the windows or the map.
void leaveMessages();

/*
 * Opens, stacks and closes the windows, which are children of one root object in the scene. The
 * root must be shown for a window to appear, so opening shows it first and closing everything
 * hides it. A Stack component on the root lists the windows that the back button steps through,
 * newest last, and names those it may not close. Alerts and people's messages keep their state in
 * the session, so closing everything can bring an unread one back.
 */
#include "core/services/window_stack.h"

#include "core/services/alerts.h"
#include "core/services/dialogue.h"
#include "core/services/input_mode.h"
#include "core/state/enum_names.h"
#include "core/state/session.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <stdexcept>

using engine::Object;
using windowManagerClass::windowFatherNode;

namespace {

bool isWindow(Object object) {
    return object.tag() == "window";
}

// Goes one level down: windows nested deeper keep their own state.
void hideWithSubWindows(Object window) {
    for (const Object child : window.children())
        if (isWindow(child))
            child.hide();
    window.hide();
}

// The map's objects may be absent from a scene, so each is looked for first. The window root
// itself must exist, which closeButtonFuncStatic has checked before it calls this.
void clearMapOverlay() {
    if (const Object copies = engine::findInScene("bigMap/copyFatherNode"))
        copies.destroyChildren();
    if (const Object backdrop = engine::findInScene("bigMap/blackBg"))
        backdrop.hide();
    if (const Object listButton = windowFatherNode().tryFind("emptyWindow/listButton"))
        listButton.hide();
}

const engine::GlobalHandlers handlers{
    {"backButtonClass::backButton", +[] { backButtonClass::backButtonStatic(); }},
    {"helpPanelClass::helpBackButton", +[] { backButtonClass::backButtonStatic(); }},
    {"closeButtonClass::closeButtonFunc", closeButtonClass::closeButtonFuncStatic},
    {"dealWindowClose::closeButtonFunc", +[](Object button) { button.parent().hide(); }},
    {"toolClass::backToMainWindow",
     +[](Object button) {
         button.parent().hide();
         windowManagerClass::setWindowFatherNodeUnActive();
     }},
};

} // namespace

WindowId::WindowId(windowName member) : name(enumName(member)) {}

namespace windowManagerClass {

// Searched for at each call and not kept, so the result belongs to the current scene. It is empty
// if the scene has no window root.
Object windowFatherNode() {
    return engine::sceneRoot().tryFind("UICanvas/windowFatherNode");
}

Object FindWindowByName(WindowId window) {
    return windowFatherNode()[window.name];
}

void onlyOpenNewWindow(WindowId window, bool addBackList) {
    onlyOpenNewWindow(FindWindowByName(window), addBackList);
}

// Leaves other windows as they are. The list is not checked for duplicates, so a window opened
// twice has two entries.
void onlyOpenNewWindow(Object window, bool addBackList) {
    setWindowFatherNodeActive();
    if (addBackList)
        backButtonClass::windowList().push_back(window);
    window.show();
}

// The old window is hidden but keeps its entry in the list, if it has one, so closeTopWindow can
// show it again.
void openNewWindow(Object oldWindow, WindowId window, bool addBackList) {
    setWindowFatherNodeActive();
    if (oldWindow)
        oldWindow.hide();
    onlyOpenNewWindow(window, addBackList);
}

Object setWindowFatherNodeActive() {
    const Object root = windowFatherNode();
    root.show();
    return root;
}

void setWindowFatherNodeUnActive() {
    if (const Object root = windowFatherNode())
        root.hide();
}

void closeOtherWindow() {
    closeButtonClass::closeButtonFuncStatic();
}

void noScaleObj(Object obj) {
    // Cancels the scale of the root: at 0.8 the object gets 1.25, and 0.8 * 1.25 = 1. Only x is
    // read, so the root must be scaled alike on all axes.
    const float undone = 1 / windowFatherNode().scale().x;
    obj.setScale({undone, undone, undone});
}

void noScalePanel(Object obj) {
    if (const Object panel = obj.tryFind("Panel"))
        noScaleObj(panel);
}

} // namespace windowManagerClass

namespace backButtonClass {

namespace {

// Null without a window root or its Stack. Queries use this and answer "nothing open", while
// functions that need the list go through theStack, which throws.
windowManagerClass::Stack* stack() {
    const Object root = windowFatherNode();
    return root ? root.tryGet<windowManagerClass::Stack>() : nullptr;
}

windowManagerClass::Stack& theStack() {
    if (windowManagerClass::Stack* found = stack())
        return *found;
    throw std::logic_error("there is no window root in this scene");
}

} // namespace

std::vector<Object>& windowList() {
    return theStack().windowList;
}

bool isForbidden(std::string_view windowName) {
    const windowManagerClass::Stack* found = stack();
    return found && std::ranges::find(found->forbidBackWindow, windowName) != found->forbidBackWindow.end();
}

void backButtonStatic(bool RefreshUp) {
    if (topWindow() && !isMessageShowing() && !isForbidden(topWindow().name()))
        closeTopWindow(RefreshUp);
}

// Needs a window on the list; backButtonStatic checks that. When none is left below, everything is
// closed, which also hides the root and clears the map. With RefreshUp the window below is hidden
// first, so that show starts from a hidden window even if it had stayed visible.
void closeTopWindow(bool RefreshUp) {
    dismissWindow(topWindow());
    const Object below = topWindow();
    if (!below)
        return closeButtonClass::closeButtonFuncStatic();
    if (RefreshUp)
        below.hide();
    below.show();
}

void dismissWindow(Object window) {
    window.hide();
    std::vector<Object>& list = windowList();
    // Searches from the end, so of the entries A, B, A the last A goes. The base of a reverse
    // iterator lies one past its element, hence std::next. A window that is not listed is just
    // hidden.
    if (const auto entry = std::find(list.rbegin(), list.rend(), window); entry != list.rend())
        list.erase(std::next(entry).base());
}

Object topWindow() {
    const windowManagerClass::Stack* found = stack();
    return !found || found->windowList.empty() ? Object() : found->windowList.back();
}

bool isOpenAbove(WindowId top, WindowId below) {
    using windowManagerClass::FindWindowByName;
    if (!isWindowOpen(top))
        return false;
    const std::vector<Object>& list = windowList();
    // The size is checked first, since size() - 2 would wrap round for a shorter list.
    return list.size() >= 2 && list.back() == FindWindowByName(top) && list[list.size() - 2] == FindWindowByName(below);
}

void AddWindowList(Object NewObj) {
    // Compares with the top entry alone: on A, B, adding B changes nothing, but adding A gives A,
    // B, A.
    if (topWindow() != NewObj)
        windowList().push_back(NewObj);
}

void AddForbidWindow(std::string_view windowName) {
    if (!isForbidden(windowName))
        theStack().forbidBackWindow.emplace_back(windowName);
}

void RemoveForbidWindow(std::string_view windowName) {
    std::erase(theStack().forbidBackWindow, windowName);
}

// Lifts the ban for a single step back. A message on show still blocks that step, and afterwards
// the window is banned even if it was not before.
void backForbidWindow(std::string_view windowName) {
    RemoveForbidWindow(windowName);
    backButtonStatic();
    AddForbidWindow(windowName);
}

} // namespace backButtonClass

void closeButtonClass::closeButtonFuncStatic() {
    const Object root = windowFatherNode();
    if (!root || !root.active())
        return;
    // Read before anything is hidden: the loop below may hide the quit window too, and the
    // question would then be forgotten.
    const bool alertUnread = session().notices.alertWindow.InAlert;
    const bool pageUnread = session().notices.peopleWindow.InPeopleSay;
    const bool askingToQuit = isWindowOpen(windowName::quitWindow);

    for (const Object child : root.children())
        if (isWindow(child))
            hideWithSubWindows(child);
    backButtonClass::windowList().clear();
    root.hide();
    clearMapOverlay();

    // Reopening comes after the root is hidden, because opening a window shows the root again. The
    // quit window is opened without an entry in the list, so the back button does not see it.
    if (pageUnread)
        peopleWindowClass::showLastPageAgain();
    if (alertUnread)
        alertWindowClass::showLastAlertAgain();
    // Only its answer ends the question whether to quit.
    if (askingToQuit)
        windowManagerClass::onlyOpenNewWindow(windowName::quitWindow, false);
}

bool isWindowOpen(WindowId window) {
    const Object root = windowFatherNode();
    const Object found = root ? root.tryFind(window.name) : Object();
    return found && found.active();
}

// Looks at the objects themselves, so windows opened without an entry in the list count too.
bool isAnyWindowOpen() {
    const Object root = windowFatherNode();
    return root && std::ranges::any_of(root.children(), [](Object child) { return child.active() && isWindow(child); });
}

bool isMessageShowing() {
    return session().notices.alertWindow.InAlert || session().notices.peopleWindow.InPeopleSay;
}

// The message must be marked as read beforehand: with InAlert or InPeopleSay still set,
// closeButtonFuncStatic would show it again.
void leaveMessages() {
    if (isAnyWindowOpen())
        cameraControl::returnInputToWindow();
    else
        closeButtonClass::closeButtonFuncStatic();
}

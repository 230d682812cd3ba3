/*
 * Turns platform input into messages to widgets. One press is followed at a time, from
 * `beginPress` through `movePress` to `endPress`; on the way it may pass from its control to a
 * scrolling list. Hover and selection are kept beside it, and keyboard events go to the selected
 * control. Handlers may hide, disable or destroy things, so objects are looked up again before
 * they are used.
 */
#include "engine/platform/input.h"
#include "engine/platform/log.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/inspect.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_list.h"

#include <algorithm>

namespace engine {
namespace {

using Objects = std::vector<Object>;

/// How far, in canvas units, a press may wander before it scrolls the list that it is in.
constexpr float dragThreshold = 14;
constexpr int mousePointer = -1;

/// A button or finger that is down.
struct Press {
    int pointer = mousePointer;
    Vec2 start;
    // Everything under the starting point. These objects get the matching release wherever the
    // press ends, and the list to scroll is sought among them.
    Objects touched;
    // Receives the drags and perhaps the click; replaced by the list's object once scrolling
    // starts.
    Object control;
    bool scrolling = false;
};

std::optional<Press> press;
/// Where the mouse rests. A finger leaves no such place behind.
std::optional<Vec2> hoverPoint;
Objects hovered;
Object selected;
/// Outlasts the selected object, so that the click which destroys a widget does not go on to the map.
bool hasSelection = false;

template <class T>
T* widgetOf(Object object) {
    return object ? object.tryGet<T>() : nullptr;
}

// Null unless the object still exists, is active and its control is interactable. Checked anew at
// each step, since a handler may have changed any of these.
Control* workingControl(Object object) {
    Control* control = widgetOf<Control>(object);
    return control && object.active() && control->interactable() ? control : nullptr;
}

void tellWidgets(Object object, void (Widget::*message)(bool), bool value) {
    if (const Box* box = object ? Box::of(object.node()) : nullptr)
        for (Widget* widget : std::vector(box->widgets()))
            (widget->*message)(value);
}

Vec2 toLocal(Object object, Vec2 pixel) {
    const auto placed = placedBox(object);
    return placed ? placed->toLocal(pixel) : Vec2{};
}

/// Also run while the mouse is still, because things open and close under it.
void updateHover() {
    // The new set is stored before anyone is told, and only the differences are reported: objects
    // left first, then objects entered.
    const Objects before = std::exchange(hovered, hoverPoint ? objectsAt(*hoverPoint) : Objects());
    const auto tellThoseNotIn = [](const Objects& objects, const Objects& others, bool inside) {
        for (const Object object : objects)
            if (std::ranges::find(others, object) == others.end())
                tellWidgets(object, &Widget::onHover, inside);
    };
    tellThoseNotIn(before, hovered, false);
    tellThoseNotIn(hovered, before, true);
}

void beginPress(int pointer, Vec2 pixel) {
    // A second finger or button is ignored until the first press ends.
    if (press)
        return;
    const Object target = controlAt(pixel);
    press = Press{pointer, pixel, objectsAt(pixel), target};
    // Without a control the topmost object is selected instead, so pressing a plain panel still
    // deselects the previous control. Off the interface this clears the selection.
    selectWidget(target ? target : topmostAt(pixel));
    for (const Object object : press->touched)
        tellWidgets(object, &Widget::onTouch, true);
    if (Control* control = workingControl(target)) {
        control->setPressed(true);
        control->onPress(toLocal(target, pixel));
    }
}

void releaseControl(Object object) {
    // Uses `widgetOf` and not `workingControl`, so a control disabled during the press still loses
    // its pressed state.
    if (Control* control = widgetOf<Control>(object))
        control->setPressed(false);
}

/// Hands a press that has wandered off to the nearest list that can scroll, which cancels its click.
void tryToScroll(Vec2 pixel) {
    // The threshold is in canvas units and the distance in pixels: at scale 0.5, 14 units are 7
    // pixels.
    if (distance(pixel, press->start) < dragThreshold * canvasScale())
        return;
    for (const Object object : press->touched) {
        ScrollList* list = widgetOf<ScrollList>(object);
        // A list with no range is passed over, so that one around it can take the drag.
        if (!list || list->range() == Vec2{})
            continue;
        releaseControl(std::exchange(press->control, object));
        press->scrolling = true;
        // Gripped where the press began, not where it is now, so the distance already covered
        // counts towards the scroll.
        list->gripContent(toLocal(object, press->start));
        return;
    }
}

void movePress(int pointer, Vec2 pixel) {
    if (!press || press->pointer != pointer)
        return;
    const Control* holder = workingControl(press->control);
    if (!press->scrolling && !(holder && holder->keepsDrag()))
        tryToScroll(pixel);
    // Looked up again after `tryToScroll`, so the move that starts the scrolling also delivers the
    // first drag.
    if (Control* control = workingControl(press->control))
        control->onDrag(toLocal(press->control, pixel));
}

/// Without a pixel the press is only called off.
void endPress(int pointer, std::optional<Vec2> pixel) {
    if (!press || press->pointer != pointer)
        return;
    // The press is cleared before any handler runs, so a handler that causes another press to end
    // or begin finds none in progress.
    const Press ended = *std::exchange(press, std::nullopt);
    releaseControl(ended.control);
    for (const Object object : ended.touched)
        tellWidgets(object, &Widget::onTouch, false);
    // Fetched after the release messages, which may have disabled or destroyed the control.
    Control* control = workingControl(ended.control);
    // A click needs a release point, no scrolling, and the same control under that point as at the
    // start.
    if (control && pixel && !ended.scrolling && controlAt(*pixel) == ended.control)
        control->onClick();
}

void handle(const input::MouseMove& move) {
    hoverPoint = move.position;
    movePress(mousePointer, move.position);
}

void handle(const input::MouseButtonChange& change) {
    if (change.button != input::MouseButton::left)
        return;
    hoverPoint = change.position;
    // Moves only record the point, so hover is brought up to date here, before the press is
    // handled.
    updateHover();
    if (change.down)
        beginPress(mousePointer, change.position);
    else
        endPress(mousePointer, change.position);
}

void handle(const input::Touch& touch) {
    // With the point gone, the next `updateHover` tells whatever was hovered that the pointer has
    // left.
    hoverPoint.reset();
    if (touch.phase == input::TouchPhase::began)
        beginPress(touch.finger, touch.position);
    else if (touch.phase == input::TouchPhase::moved)
        movePress(touch.finger, touch.position);
    else if (touch.phase == input::TouchPhase::ended)
        endPress(touch.finger, touch.position);
    else if (touch.phase == input::TouchPhase::cancelled)
        endPress(touch.finger, std::nullopt);
}

void handle(const input::WheelTurn& turn) {
    for (const Object object : objectsAt(input::mousePosition()))
        if (ScrollList* list = widgetOf<ScrollList>(object); list && list->onWheel(turn.notches))
            return;
}

void handle(const input::FocusChange& change) {
    // The release may never arrive once focus is lost, so the press is called off without a click.
    if (!change.focused && press)
        endPress(press->pointer, std::nullopt);
}

void handle(const input::WindowHidden&) {
    handle(input::FocusChange{false});
}

// Events with no overload of their own convert to `input::Event` and end up here.
void handle(const input::Event& keyboardEvent) {
    if (Control* control = workingControl(selected))
        control->onKeyboard(keyboardEvent);
}

} // namespace

void dispatchInterfaceInput() {
    for (const input::Event& event : input::events())
        runLogged([&] { std::visit([](const auto& kind) { handle(kind); }, event); });
    // Runs once after all events, even when there were none.
    updateHover();
}

bool isWidgetSelected() {
    return hasSelection;
}

void selectWidget(Object widget) {
    hasSelection = static_cast<bool>(widget);
    const Object before = std::exchange(selected, widget);
    // A control that is no longer working is still told that it lost the selection, while only a
    // working one is told that it gained it. Selecting the same control again repeats
    // `onSelect(true)` without a `false` before it.
    if (Control* control = widgetOf<Control>(before); control && before != widget)
        control->onSelect(false);
    if (Control* control = workingControl(widget))
        control->onSelect(true);
}

bool isOverInterface(Vec2 pixel) {
    return static_cast<bool>(topmostAt(pixel));
}

bool isTyping() {
    const InputField* field = widgetOf<InputField>(selected);
    return field && field->editing();
}

} // namespace engine

#include "engine/platform/input.h"

#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/text/utf8.h"

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

namespace engine::input {
namespace {

// In the order of `Key`.
// clang-format off
constexpr auto keyNames = std::to_array<std::string_view>({
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "keypad0", "keypad1", "keypad2", "keypad3", "keypad4", "keypad5", "keypad6", "keypad7", "keypad8", "keypad9",
    "plus", "minus", "keypadPlus", "keypadMinus",
    "left", "right", "up", "down", "home", "end", "pageUp", "pageDown",
    "space", "escape", "enter", "tab", "backspace", "delete", "shift", "control", "alt",
});
// clang-format on
static_assert(keyNames.size() == static_cast<std::size_t>(Key::alt) + 1);

constexpr float axisChangePerStep = 0.125f;

/// A key or a mouse button.
struct Switch {
    bool held = false;
    bool changed = false; ///< In this step.

    bool pressed() const { return held && changed; }
    bool released() const { return !held && changed; }
    void set(bool down) {
        changed = changed || held != down;
        held = down;
    }
};

struct State {
    std::deque<Event> queue;
    std::vector<Event> events;
    Vec2 mouse;
    std::array<Switch, 3> buttons;
    bool draggedThisStep = false; ///< The mouse moved with a button held.
    float wheel = 0;
    std::array<Switch, keyNames.size()> keys;
    Vec2 axes;
    std::vector<Touch> touches;
    Composition composition;
    bool textInput = false;
    bool focused = true;
    bool sceneUnseen = false;
};

State state;

Switch& switchOf(MouseButton button) {
    return state.buttons[static_cast<std::size_t>(button)];
}

Switch& switchOf(Key key) {
    return state.keys[static_cast<std::size_t>(key)];
}

Touch* findTouch(int finger) {
    const auto found = std::ranges::find(state.touches, finger, &Touch::finger);
    return found != state.touches.end() ? &*found : nullptr;
}

bool hasLifted(const Touch& touch) {
    return touch.phase == TouchPhase::ended || touch.phase == TouchPhase::cancelled;
}

/// Whether taking `event` now would hide something that this step has yet to show, such as where a press happened.
bool mustWait(const Event& event) {
    // A button waits for the step after a drag's last move, so that the drag is seen to its end.
    if (std::holds_alternative<MouseButtonChange>(event) && state.draggedThisStep)
        return true;
    if (std::holds_alternative<MouseMove>(event) || std::holds_alternative<MouseButtonChange>(event))
        return std::ranges::any_of(state.buttons, &Switch::changed);
    if (const auto* change = std::get_if<KeyChange>(&event)) {
        // A modifier stays down for the step of the key it modifies.
        const bool liftsModifier = !change->down && change->key >= Key::shift;
        return switchOf(change->key).changed || (liftsModifier && std::ranges::any_of(state.keys, &Switch::pressed));
    }
    if (const auto* touch = std::get_if<Touch>(&event)) {
        const Touch* known = findTouch(touch->finger);
        if (known == nullptr || known->phase == TouchPhase::stationary)
            return false;
        return known->phase != TouchPhase::moved || touch->phase != TouchPhase::moved;
    }
    return false;
}

/// A press, a wheel turn or typing, which acts on what the player sees.
bool aimsAtThePicture(const Event& event) {
    if (const auto* change = std::get_if<MouseButtonChange>(&event))
        return change->down;
    if (const auto* change = std::get_if<KeyChange>(&event))
        return change->down;
    if (const auto* touch = std::get_if<Touch>(&event))
        return touch->phase == TouchPhase::began;
    return std::holds_alternative<WheelTurn>(event) || std::holds_alternative<TextTyped>(event) ||
           std::holds_alternative<Composition>(event);
}

bool isWithheld(const Event& event) {
    if (state.sceneUnseen && aimsAtThePicture(event))
        return true;
    const auto* change = std::get_if<KeyChange>(&event);
    if (change == nullptr)
        return false;
    return change->down ? !state.composition.text.empty() : !switchOf(change->key).held;
}

struct Apply {
    void operator()(const MouseMove& move) const {
        state.mouse = move.position;
        state.draggedThisStep = state.draggedThisStep || std::ranges::any_of(state.buttons, &Switch::held);
    }
    void operator()(const WheelTurn& turn) const { state.wheel += turn.notches; }
    void operator()(const KeyChange& change) const { switchOf(change.key).set(change.down); }
    void operator()(const TextTyped&) const { state.composition = {}; }
    void operator()(const Composition& composition) const { state.composition = composition; }
    void operator()(const FocusChange& change) const {
        state.focused = change.focused;
        if (!change.focused)
            letGoUnseen();
    }
    void operator()(const WindowHidden&) const { letGoUnseen(); }
    void operator()(const CloseRequest&) const {}

    void operator()(const MouseButtonChange& change) const {
        state.mouse = change.position;
        switchOf(change.button).set(change.down);
    }

    void operator()(const Touch& touch) const {
        if (Touch* known = findTouch(touch.finger))
            *known = touch;
        else if (touch.phase == TouchPhase::began)
            state.touches.push_back(touch);
    }

    /// What goes on while the window is away is not seen, so what is held is let go: a button without a release, a
    /// finger as called off. Whatever of it reaches the window later is ignored.
    static void letGoUnseen() {
        for (Switch& button : state.buttons)
            if (button.held)
                button = {};
        for (Touch& touch : state.touches)
            if (!hasLifted(touch))
                touch.phase = TouchPhase::cancelled;
    }
};

void forgetLastStep() {
    state.events.clear();
    state.wheel = 0;
    state.draggedThisStep = false;
    for (Switch& button : state.buttons)
        button.changed = false;
    for (Switch& key : state.keys)
        key.changed = false;
    std::erase_if(state.touches, hasLifted);
    for (Touch& touch : state.touches)
        touch.phase = TouchPhase::stationary;
}

float rampAxis(float value, bool negative, bool positive) {
    const float target = (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
    if (value * target < 0)
        value = 0; // Turning round does not wait for the old motion to die down.
    return value + std::clamp(target - value, -axisChangePerStep, axisChangePerStep);
}

} // namespace

std::optional<Key> keyNamed(std::string_view name) {
    const auto found = std::ranges::find_if(keyNames, [&](auto known) { return utf8::equalIgnoringCase(known, name); });
    if (found == keyNames.end())
        return std::nullopt;
    return static_cast<Key>(found - keyNames.begin());
}

void post(Event event) {
    state.queue.push_back(std::move(event));
}

bool hasQueuedEvents() {
    return !state.queue.empty();
}

void beginStep() {
    forgetLastStep();
    for (; !state.queue.empty() && !mustWait(state.queue.front()); state.queue.pop_front()) {
        if (isWithheld(state.queue.front())) {
            // Typing aimed at a picture that is gone is dropped, but the input method has composed or ended all the
            // same: a composition left open here would keep every key from the game.
            if (std::holds_alternative<TextTyped>(state.queue.front()) ||
                std::holds_alternative<Composition>(state.queue.front()))
                std::visit(Apply{}, state.queue.front());
            continue;
        }
        std::visit(Apply{}, state.queue.front());
        state.events.push_back(std::move(state.queue.front()));
    }
    state.axes.x = rampAxis(state.axes.x, isHeld(Key::a) || isHeld(Key::left), isHeld(Key::d) || isHeld(Key::right));
    state.axes.y = rampAxis(state.axes.y, isHeld(Key::s) || isHeld(Key::down), isHeld(Key::w) || isHeld(Key::up));
}

std::span<const Event> events() {
    return state.events;
}

void setSceneUnseen(bool unseen) {
    state.sceneUnseen = unseen;
}

void reset() {
    state = {};
}

Vec2 mousePosition() {
    return state.mouse;
}

bool isHeld(MouseButton button) {
    return switchOf(button).held;
}

bool wasPressed(MouseButton button) {
    return switchOf(button).pressed();
}

bool wasReleased(MouseButton button) {
    return switchOf(button).released();
}

float wheel() {
    return state.wheel;
}

bool isHeld(Key key) {
    return switchOf(key).held;
}

bool wasPressed(Key key) {
    return switchOf(key).pressed();
}

bool wasReleased(Key key) {
    return switchOf(key).released();
}

Vec2 movementAxes() {
    return state.axes;
}

std::span<const Touch> touches() {
    return state.touches;
}

const Composition& composition() {
    return state.composition;
}

void startTextInput(Rect field) {
    state.textInput = true;
    if (Window* window = Window::current())
        window->startTextInput(field);
}

void stopTextInput() {
    state.textInput = false;
    state.composition = {};
    // The key that ended the typing is used up. Its release would close an alert about what was typed, unread.
    switchOf(Key::enter) = switchOf(Key::escape) = {};
    if (Window* window = Window::current())
        window->stopTextInput();
}

} // namespace engine::input

bool engine::hasFocus() {
    return input::state.focused;
}

#pragma once

#include "engine/geometry.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// Mouse, keys, touches and typed text, as they stand in the current logic step.
/// Positions are screen pixels from the bottom left corner, y upward.
namespace engine::input {

enum class MouseButton { left, right, middle };

// clang-format off
enum class Key {
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    digit0, digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
    keypad0, keypad1, keypad2, keypad3, keypad4, keypad5, keypad6, keypad7, keypad8, keypad9,
    plus, minus, keypadPlus, keypadMinus,
    left, right, up, down, home, end, pageUp, pageDown,
    space, escape, enter, tab, backspace, del, shift, control, alt,
};
// clang-format on

/// The key called `name`, in any letter case: "a", "7", "keypad7", "plus", "space", "escape", "delete"...
std::optional<Key> keyNamed(std::string_view name);

enum class TouchPhase { began, moved, stationary, ended, cancelled };

/// A finger on the screen. It is still listed in the step in which it lifts.
struct Touch {
    int finger = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::began;
};

struct MouseMove {
    Vec2 position;
};

struct MouseButtonChange {
    MouseButton button = MouseButton::left;
    bool down = false;
    Vec2 position;
};

struct WheelTurn {
    float notches = 0; ///< Positive away from the player.
};

/// A key going down or up. A held key repeats its `down`; only text fields care.
struct KeyChange {
    Key key = Key::space;
    bool down = false;
};

/// Finished text from the keyboard or the input method.
struct TextTyped {
    std::string text;
};

/// The text an input method is still composing; empty when it has finished or given up.
struct Composition {
    std::string text;
    int caret = 0; ///< In characters.
};

/// Losing the focus lets go of the mouse's buttons and calls the fingers off, since their releases may never come.
struct FocusChange {
    bool focused = true;
};

/// The window was hidden or minimised: the same letting go, whatever becomes of the focus.
struct WindowHidden {};

/// The player closes the window: its close button, or the desktop's key for it. See `Attachment::onCloseRequest`.
struct CloseRequest {};

using Event = std::variant<MouseMove, MouseButtonChange, WheelTurn, KeyChange, Touch, TextTyped, Composition,
                           FocusChange, WindowHidden, CloseRequest>;

/// Queues an event for the next step. The window and the tests both feed the game through here.
void post(Event event);

/// Whether events are still queued.
bool hasQueuedEvents();

/// Takes in the queued events; called by the frame loop. A button, key or finger changes at most once a step,
/// so a quick click is a press in one step and a release in the next. A release also waits for the step after the
/// last move of a drag.
void beginStep();

/// The events taken in by this step, in order. Keys pressed during a composition are left out.
std::span<const Event> events();

/// Whether the screen still shows a scene that has gone, while the one that takes input is yet to be shown. Then what
/// is pressed, turned or typed was aimed at the picture, which is no longer there, and is dropped as it is taken in;
/// moves and releases are taken as ever, so that nothing stays held, and what the input method composes is followed.
void setSceneUnseen(bool unseen);

/// Releases everything and drops the queue.
void reset();

Vec2 mousePosition();
bool isHeld(MouseButton button);
bool wasPressed(MouseButton button);
bool wasReleased(MouseButton button);

/// How far the wheel turned in this step, positive away from the player.
float wheel();

bool isHeld(Key key);
bool wasPressed(Key key);
bool wasReleased(Key key);

/// The movement keys (WASD and the arrows) as two axes that ramp from -1 to 1; right and up are positive.
Vec2 movementAxes();

/// The fingers on the screen, in the order they came down. A finger does not also act as the mouse.
std::span<const Touch> touches();

/// What the input method is composing now.
const Composition& composition();

/// Switches on typing and the input method, with its candidate list at `field`. May be called again to move it.
void startTextInput(Rect field);
void stopTextInput();

} // namespace engine::input

/*
 * Turns one SDL event into the matching input event, or into nothing when the game has no use for
 * it. It keeps no state between calls; the event's type picks a helper for buttons, keys, fingers
 * or the window. Positions are turned over on the way, because SDL counts y downward from the top
 * and the game counts it upward from the bottom.
 */
#include "engine/platform/system_events.h"

#include "engine/platform/sdl.h"

#include <array>

namespace engine {
namespace {

using namespace input;

// Keys that fit none of the runs below; several codes may share one Key. Keypad 0 is listed here
// because SDL numbers it after keypad 9, while Key has it before keypad1.
constexpr auto namedKeys = std::to_array<std::pair<SDL_Keycode, Key>>({
    {SDLK_KP_0, Key::keypad0},
    {SDLK_PLUS, Key::plus},
    {SDLK_EQUALS, Key::plus}, // Most keyboards have the plus sign on this key.
    {SDLK_MINUS, Key::minus},
    {SDLK_KP_PLUS, Key::keypadPlus},
    {SDLK_KP_MINUS, Key::keypadMinus},
    {SDLK_LEFT, Key::left},
    {SDLK_RIGHT, Key::right},
    {SDLK_UP, Key::up},
    {SDLK_DOWN, Key::down},
    {SDLK_HOME, Key::home},
    {SDLK_END, Key::end},
    {SDLK_PAGEUP, Key::pageUp},
    {SDLK_PAGEDOWN, Key::pageDown},
    {SDLK_SPACE, Key::space},
    {SDLK_ESCAPE, Key::escape},
    {SDLK_AC_BACK, Key::escape},
    {SDLK_RETURN, Key::enter},
    {SDLK_KP_ENTER, Key::enter},
    {SDLK_TAB, Key::tab},
    {SDLK_BACKSPACE, Key::backspace},
    {SDLK_DELETE, Key::del},
    {SDLK_LSHIFT, Key::shift},
    {SDLK_RSHIFT, Key::shift},
    {SDLK_LCTRL, Key::control},
    {SDLK_RCTRL, Key::control},
    {SDLK_LALT, Key::alt},
    {SDLK_RALT, Key::alt},
});

// Consecutive SDL codes, both ends included, that map to equally consecutive values of Key.
// Reordering the letters or digits in that enum would break the mapping.
struct KeyRun {
    SDL_Keycode first;
    SDL_Keycode last;
    Key firstKey;
};

constexpr std::array<KeyRun, 3> keyRuns{{
    {SDLK_a, SDLK_z, Key::a},
    {SDLK_0, SDLK_9, Key::digit0},
    {SDLK_KP_1, SDLK_KP_9, Key::keypad1},
}};

std::optional<Event> keyEvent(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    const bool down = event.state == SDL_PRESSED;
    for (const KeyRun& run : keyRuns) {
        // The distance from the start of the run carries over: SDLK_KP_7 is 6 past SDLK_KP_1, and
        // 6 past Key::keypad1 is Key::keypad7.
        if (code >= run.first && code <= run.last)
            return KeyChange{static_cast<Key>(static_cast<int>(run.firstKey) + code - run.first), down};
    }
    for (const auto& [known, key] : namedKeys) {
        if (code == known)
            return KeyChange{key, down};
    }
    return std::nullopt;
}

Vec2 pixelCentre(int x, int y, Vec2 screenSize) {
    // The half moves the point from the pixel's corner to its middle. On a screen 1080 high, row 0
    // becomes y 1079.5 and row 1079 becomes 0.5.
    return {static_cast<float>(x) + 0.5f, screenSize.y - static_cast<float>(y) - 0.5f};
}

std::optional<Event> buttonEvent(const SDL_MouseButtonEvent& event, Vec2 screenSize) {
    // In SDL's order, where the middle button comes second; MouseButton puts it last, so a plain
    // cast would swap middle and right.
    constexpr std::array buttons{MouseButton::left, MouseButton::middle, MouseButton::right};
    // Drops the side buttons, and keeps the index below within the table.
    if (event.button < SDL_BUTTON_LEFT || event.button > SDL_BUTTON_RIGHT)
        return std::nullopt;
    return MouseButtonChange{buttons[event.button - SDL_BUTTON_LEFT], event.state == SDL_PRESSED,
                             pixelCentre(event.x, event.y, screenSize)};
}

std::optional<Event> touchEvent(const SDL_TouchFingerEvent& event, TouchPhase phase, Vec2 screenSize) {
    // Fingers on a laptop's touch pad are reported too, but they are already moving the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return std::nullopt;
    // SDL gives fingers as shares of the window from 0 to 1, not in pixels. A y of 0.25 on a
    // height of 1080 becomes 0.75 * 1080 = 810.
    return Touch{static_cast<int>(event.fingerId), {event.x * screenSize.x, (1 - event.y) * screenSize.y}, phase};
}

std::optional<Event> windowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        return CloseRequest{};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return FocusChange{event.event == SDL_WINDOWEVENT_FOCUS_GAINED};
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
        return WindowHidden{};
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<Event> translateEvent(const SDL_Event& event, Vec2 screenSize) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return MouseMove{pixelCentre(event.motion.x, event.motion.y, screenSize)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return buttonEvent(event.button, screenSize);
    case SDL_MOUSEWHEEL:
        // The precise value keeps the fractions of a notch that smooth wheels and touch pads
        // report.
        return WheelTurn{event.wheel.preciseY};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return keyEvent(event.key);
    case SDL_FINGERDOWN:
        return touchEvent(event.tfinger, TouchPhase::began, screenSize);
    case SDL_FINGERMOTION:
        return touchEvent(event.tfinger, TouchPhase::moved, screenSize);
    case SDL_FINGERUP:
        return touchEvent(event.tfinger, TouchPhase::ended, screenSize);
    case SDL_TEXTINPUT:
        return TextTyped{event.text.text};
    case SDL_TEXTEDITING:
        return Composition{event.edit.text, event.edit.start};
    case SDL_TEXTEDITING_EXT:
        // SDL allocates this text and leaves freeing it to the receiver. Translating the event
        // frees it, so the same event must not be translated twice or have its text read
        // afterwards.
        return Composition{sdl::takeString(event.editExt.text), event.editExt.start};
    case SDL_WINDOWEVENT:
        return windowEvent(event.window);
    default:
        return std::nullopt;
    }
}

} // namespace engine

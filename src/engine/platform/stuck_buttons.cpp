#include "engine/platform/stuck_buttons.h"

#include "engine/platform/sdl.h"

#include <utility>

namespace engine {

std::vector<SDL_Event> StuckButtons::note(const SDL_Event& event) {
    if (event.type == SDL_MOUSEBUTTONUP) {
        // SDL reports the release only because the window had the press.
        const std::uint32_t button = SDL_BUTTON(event.button.button);
        stuck_ &= ~button;
        const std::uint32_t released = std::exchange(pending_, pending_ & ~button) & button;
        return presses(released);
    }
    if (event.type == SDL_MOUSEMOTION && pending_ != 0) {
        // The window sees the pointer move while the button is down: the press was the window's.
        const std::uint32_t held = SDL_GetGlobalMouseState(nullptr, nullptr) & pending_;
        pending_ &= ~held;
        return presses(held);
    }
    if (event.type != SDL_WINDOWEVENT)
        return {};
    const auto change = event.window.event;
    if (change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_HIDDEN ||
        change == SDL_WINDOWEVENT_MINIMIZED) {
        stuck_ |= SDL_GetMouseState(nullptr, nullptr);
        down_ = SDL_GetGlobalMouseState(nullptr, nullptr) & stuck_;
    }
    return {};
}

void StuckButtons::look(SDL_Window* window) {
    if (stuck_ == 0)
        return;
    const std::uint32_t down = SDL_GetGlobalMouseState(nullptr, nullptr) & stuck_;
    const std::uint32_t pressed = down & ~std::exchange(down_, down);
    // A press that came up unseen, at two looks so that a release on its way is not missed, went to another program.
    const std::uint32_t up = pending_ & ~down;
    pending_ &= ~(up & lapsed_);
    lapsed_ = up & pending_;
    // A press in another window is none of ours.
    if (pressed == 0 || SDL_GetMouseFocus() != window)
        return;
    pending_ |= pressed;
    lapsed_ &= ~pressed;
    windowId_ = SDL_GetWindowID(window);
    SDL_GetMouseState(&x_, &y_);
}

std::vector<SDL_Event> StuckButtons::presses(std::uint32_t buttons) const {
    std::vector<SDL_Event> presses;
    for (Uint8 button = SDL_BUTTON_LEFT; button <= SDL_BUTTON_X2; ++button) {
        if ((buttons & SDL_BUTTON(button)) == 0)
            continue;
        SDL_Event press{};
        press.button = {.type = SDL_MOUSEBUTTONDOWN,
                        .windowID = windowId_,
                        .button = button,
                        .state = SDL_PRESSED,
                        .clicks = 1,
                        .x = x_,
                        .y = y_};
        presses.push_back(press);
    }
    return presses;
}

} // namespace engine

#include "engine/platform/stuck_buttons.h"

#include "engine/platform/sdl.h"

#include <utility>

namespace engine {

void StuckButtons::note(const SDL_Event& event) {
    if (event.type == SDL_MOUSEBUTTONUP) {
        stuck_ &= ~SDL_BUTTON(event.button.button);
        return;
    }
    if (event.type != SDL_WINDOWEVENT)
        return;
    const auto change = event.window.event;
    if (change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_HIDDEN ||
        change == SDL_WINDOWEVENT_MINIMIZED) {
        stuck_ |= SDL_GetMouseState(nullptr, nullptr);
        down_ = SDL_GetGlobalMouseState(nullptr, nullptr) & stuck_;
    }
}

std::vector<SDL_Event> StuckButtons::droppedPresses(SDL_Window* window) {
    if (stuck_ == 0)
        return {};
    const std::uint32_t down = SDL_GetGlobalMouseState(nullptr, nullptr) & stuck_;
    const std::uint32_t pressed = down & ~std::exchange(down_, down);
    // A press in another window is none of ours.
    if (pressed == 0 || SDL_GetMouseFocus() != window)
        return {};
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    std::vector<SDL_Event> presses;
    for (Uint8 button = SDL_BUTTON_LEFT; button <= SDL_BUTTON_X2; ++button) {
        if ((pressed & SDL_BUTTON(button)) == 0)
            continue;
        SDL_Event press{};
        press.button = {.type = SDL_MOUSEBUTTONDOWN,
                        .windowID = SDL_GetWindowID(window),
                        .button = button,
                        .state = SDL_PRESSED,
                        .clicks = 1,
                        .x = x,
                        .y = y};
        presses.push_back(press);
    }
    return presses;
}

} // namespace engine

#pragma once

#include <cstdint>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace engine {

/// A mouse button that is down as the window loses sight of the pointer, as when it is hidden mid-drag, may come up
/// elsewhere. SDL then goes on holding it, and drops its next press in the window as no change: the first click after
/// coming back would be lost. This finds such presses in the system's own account of the buttons. A press there is only
/// handed on once the window is seen to have it, by a move or a release that SDL reports while the button is down: a
/// press that another program takes for itself, as a window manager does for its own drags, reaches SDL as neither.
class StuckButtons {
public:
    /// Takes note of every event from SDL, and gives the presses that SDL dropped and that come before it.
    std::vector<SDL_Event> note(const SDL_Event& event);
    /// Looks at the system's buttons, once SDL's events are all in.
    void look(SDL_Window* window);

private:
    std::vector<SDL_Event> presses(std::uint32_t buttons) const;

    std::uint32_t stuck_ = 0;   ///< SDL's mask of the buttons that it holds without knowing whether they are down.
    std::uint32_t down_ = 0;    ///< Of those, the ones that were down at the last look.
    std::uint32_t pending_ = 0; ///< Pressed since, over the window, and not yet seen to have reached it.
    std::uint32_t lapsed_ = 0;  ///< Of those, the ones already up at the last look.
    std::uint32_t windowId_ = 0;
    int x_ = 0; ///< Where the pending presses happened.
    int y_ = 0;
};

} // namespace engine

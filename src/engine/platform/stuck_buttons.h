#pragma once

#include <cstdint>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace engine {

/// A mouse button that is down as the window loses sight of the pointer, as when it is hidden mid-drag, may come up
/// elsewhere. SDL then goes on holding it, and drops its next press in the window as no change: the first click after
/// coming back would be lost. This finds such presses in the system's own account of the buttons.
class StuckButtons {
public:
    /// Takes note of every event from SDL.
    void note(const SDL_Event& event);
    /// The presses that SDL has dropped since the last call, as it would have reported them.
    std::vector<SDL_Event> droppedPresses(SDL_Window* window);

private:
    std::uint32_t stuck_ = 0; ///< SDL's mask of the buttons that it holds without knowing whether they are down.
    std::uint32_t down_ = 0;  ///< Of those, the ones that were down at the last look.
};

} // namespace engine

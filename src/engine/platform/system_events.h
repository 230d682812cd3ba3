#pragma once

#include "engine/platform/input.h"

union SDL_Event;

namespace engine {

/// Our own form of one of SDL's input events, on a picture of `screenSize`; none for those the game has no use for.
std::optional<input::Event> translateEvent(const SDL_Event& event, Vec2 screenSize);

} // namespace engine

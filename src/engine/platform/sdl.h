#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

// For the engine's source files only: no header that the game includes may include this one.
namespace engine::sdl {

struct Deleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Locale* locales) const { SDL_free(locales); }
    void operator()(char* text) const { SDL_free(text); }
};

/// Owns something that SDL allocated.
template <typename T>
using Owned = std::unique_ptr<T, Deleter>;

/// Takes over a string that SDL allocated; empty for none.
inline std::string takeString(char* text) {
    const Owned<char> owned(text);
    return owned ? owned.get() : "";
}

/// Throws `what` together with SDL's reason.
[[noreturn]] inline void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

} // namespace engine::sdl

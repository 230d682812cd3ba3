#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/placed.h"

#include <array>
#include <map>

namespace engine {

/// The versions of one sprite that a control shows, and the ink of a text that stands on it.
struct Face {
    std::array<Sprite, 4> byState; ///< None where there is no picture for that state.
    std::optional<Color> ink;
    std::optional<Color> disabledInk;

    Sprite in(ControlState state) const { return byState[static_cast<std::size_t>(state)]; }
};

/// What the theme says about the sprites whose names begin a certain way.
struct FaceRule {
    std::string prefix;
    std::optional<Color> ink;
    std::string disabledSprite;
};

/// The named values of "theme.xml".
struct Theme {
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> lengths;
    std::vector<FaceRule> faces; ///< The last one that matches holds.
    Color defaultInk{0, 0, 0};
    Color disabledInk{0.5f, 0.5f, 0.5f};
};

const Theme& theme();
void setTheme(Theme theme);

/// It stays valid for as long as the program runs.
const Face& faceOf(Sprite sprite);

} // namespace engine

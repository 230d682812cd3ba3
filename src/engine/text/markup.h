#pragma once

#include "engine/geometry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One character of a text with the style its tags give it.
struct StyledCharacter {
    char32_t character = 0;
    std::size_t offset = 0; ///< In bytes from the start of the text.
    bool bold = false;
    std::optional<Color> tint;
};

/// Applies nested `<b>` and `<color=…>` tags (#RGB, #RRGGBB, #RRGGBBAA or a colour's name).
/// Anything else, a tag without its partner included, stays as text, because typed names reach labels.
std::vector<StyledCharacter> parseMarkup(std::string_view text);

/// Reads "#RGB", "#RRGGBB", "#RRGGBBAA" or the name of a colour.
std::optional<Color> parseMarkupColor(std::string_view text);

/// A colour as a tag writes it, "#RRGGBB"; its opacity is left out.
std::string markupColorOf(Color color);

/// The text as the player reads it, without its tags.
std::string stripMarkup(std::string_view text);

} // namespace engine

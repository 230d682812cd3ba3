#pragma once

#include "engine/geometry.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

enum class TextAlign { left, center, right };

/// What decides where the characters of a text go. Sizes are in whatever unit the caller lays out in.
struct TextFormat {
    float size = 24;
    bool bold = false;
    TextAlign align = TextAlign::left; ///< Of each line against the widest; the caller places the block.
    float lineHeight = 1.4f;           ///< As a multiple of `size`.
    float letterSpacing = 0;
    bool markup = true; ///< False shows tags as they are typed.

    bool operator==(const TextFormat&) const = default;
};

/// One character in its place. Line breaks have none.
struct PlacedGlyph {
    char32_t character = 0;
    std::size_t offset = 0; ///< In bytes from the start of the text, for carets.
    int line = 0;
    float x = 0; ///< From the block's left edge.
    float advance = 0;
    bool bold = false;
    std::optional<Color> tint; ///< From a colour tag.
};

/// A text broken into lines and measured. It holds no pixels, so it can be drawn sharply at any scale.
struct TextLayout {
    TextFormat format;
    std::vector<PlacedGlyph> glyphs;
    Vec2 size; ///< The widest line by the height of all lines. An empty text is one line high.
    int lineCount = 1;
    bool splitsWord = false; ///< A word was wider than the limit and had to be cut.

    /// How far below the block's top edge the characters of `line` stand.
    float baseline(int line) const;
};

using TextLayoutPtr = std::shared_ptr<const TextLayout>;

inline constexpr float unlimitedWidth = std::numeric_limits<float>::infinity();

/// Lays `text` out, wrapping by the Unicode rules at `maxWidth`. Results are cached, so asking again is cheap.
/// Laying out again at the resulting width gives the same lines.
TextLayoutPtr layoutText(std::string_view text, const TextFormat& format, float maxWidth = unlimitedWidth);

/// What the layouts kept for asking again take, in bytes.
std::size_t cachedLayoutBytes();

/// The characters of `text` that the typeface cannot draw.
std::vector<char32_t> missingGlyphs(std::string_view text);

} // namespace engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The game's typeface, regular and bold.
namespace engine::font {

/// How far the baseline lies below the middle of a line, as a share of the text size.
/// It centres Chinese characters and capitals alike.
inline constexpr float baselineBelowMiddle = 0.36f;

bool hasGlyph(char32_t character, bool bold);

/// The text without the characters that either face cannot draw, nor the bytes that are no text.
std::string drawableOnly(std::string_view text);

/// The width of a character as a share of the text size. Nothing is rasterised to find it.
float advance(char32_t character, bool bold);

/// One character at one size on the screen. All lengths are in pixels.
struct GlyphRequest {
    char32_t character = 0;
    bool bold = false;
    float size = 0;
    float shift = 0;  ///< To the right, less than a pixel: keeps letters evenly spaced at small sizes.
    float spread = 0; ///< Thickens the shape all round, for outlines.

    bool operator==(const GlyphRequest&) const = default;
};

/// How much of each pixel a character covers, in rows from the top.
struct GlyphMask {
    int width = 0;
    int height = 0;
    int left = 0; ///< From the pen.
    int top = 0;  ///< Above the baseline.
    std::vector<std::uint8_t> coverage;
};

/// May be called on `threads` threads at once, once `prepareToRasterize` has opened a face of the weight for each on
/// the frame's thread; on that thread alone, at any time. Each thread rasterises on a face of its own, and a character
/// comes out the same on any.
GlyphMask rasterize(const GlyphRequest& request);
void prepareToRasterize(std::size_t threads, bool bold);

} // namespace engine::font

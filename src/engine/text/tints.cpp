#include "engine/text/tints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

constexpr std::array<Color, 7> emphasisTints{
    Color::hex(0x986A4F), Color::hex(0x486B91), Color::hex(0xFE2E2E), Color::hex(0x008000),
    Color::hex(0xD8848D), Color::hex(0x578BDD), Color::hex(0x729EE5),
};

// Colours too pale to read on paper alone, each with the darker copy drawn under it. Besides the pale emphasis tints,
// the lilac of a fair health and the blue of a city where a branch can be opened.
constexpr std::array<std::pair<Color, Color>, 5> underCopies{{
    {Color::hex(0xD8848D), Color::hex(0x8E3A48)},
    {Color::hex(0x578BDD), Color::hex(0x2C5090)},
    {Color::hex(0x729EE5), Color::hex(0x2C5090)},
    {Color::hex(0xD29EE0), Color::hex(0x6E3F80)},
    {Color::hex(0x2C98EC), Color::hex(0x1C5082)},
}};

// Colours that texts are written in but that do not read on paper, its stripes or a selected row (a contrast of 4.5),
// each with the ink drawn in their place there: the look's cinnabar, jade or soft ink where one is of the kind, the
// darker copy of a pale tint, else the colour itself darkened until it reads.
constexpr std::array<std::pair<std::uint32_t, Color>, 16> paperInks{{
    {0x986A4F, Color::hex(0x896047)}, // The emphasis.
    {0xFE2E2E, Color::hex(0xB83E2B)}, // A rise.
    {0xFF0000, Color::hex(0xB83E2B)},
    {0x008000, Color::hex(0x2C6A5E)}, // A fall.
    {0x289D50, Color::hex(0x2C6A5E)}, // Enough.
    {0x878787, Color::hex(0x5E4A38)}, // Out of reach.
    {0x808080, Color::hex(0x5E4A38)}, // Locked.
    {0x8A7B66, Color::hex(0x5E4A38)}, // The faint ink: what is yet to be typed, or unknown.
    {0xD8848D, Color::hex(0x8E3A48)},
    {0x578BDD, Color::hex(0x2C5090)},
    {0x729EE5, Color::hex(0x2C5090)},
    {0xD29EE0, Color::hex(0x6E3F80)},
    {0x2C98EC, Color::hex(0x1C5082)},
    {0xAD7BE2, Color::hex(0x79569E)}, // Unwell, and the health bands below it.
    {0xAF7CBC, Color::hex(0x815B8A)},
    {0x955CA4, Color::hex(0x865394)},
}};

/// How bright a colour looks, from 0 for black to 1 for white.
float luminance(Color color) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

} // namespace

bool isEmphasisTint(Color color) {
    return std::ranges::find(emphasisTints, color.withAlpha(1)) != emphasisTints.end();
}

std::optional<Color> underCopyOf(Color color) {
    const auto found = std::ranges::find(underCopies, color.withAlpha(1), &std::pair<Color, Color>::first);
    return found != underCopies.end() ? std::optional(found->second) : std::nullopt;
}

Color paperInkOf(Color color) {
    // By the levels of each channel that the screen shows, so that a colour given as fractions is found too.
    const auto level = [](float channel) { return static_cast<std::uint32_t>(std::lround(channel * 255)); };
    const std::uint32_t rgb = level(color.r) << 16 | level(color.g) << 8 | level(color.b);
    const auto found = std::ranges::find(paperInks, rgb, &std::pair<std::uint32_t, Color>::first);
    return found != paperInks.end() ? found->second.withAlpha(color.a) : color;
}

bool isDark(Color color) {
    constexpr float greyBetween = 0.179f; // As far from black as from white.
    return luminance(color) < greyBetween;
}

bool isLight(Color color) {
    constexpr float lightest = 0.5f; // The palest tints stand below it, cream and gilt well above.
    return luminance(color) > lightest;
}

float contrastRatio(Color one, Color other) {
    const float first = luminance(one);
    const float second = luminance(other);
    return (std::max(first, second) + 0.05f) / (std::min(first, second) + 0.05f);
}

} // namespace engine

#include "engine/text/tints.h"

#include <algorithm>
#include <array>
#include <cmath>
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

float contrastRatio(Color one, Color other) {
    const float first = luminance(one);
    const float second = luminance(other);
    return (std::max(first, second) + 0.05f) / (std::min(first, second) + 0.05f);
}

} // namespace engine

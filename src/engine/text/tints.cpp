#include "engine/text/tints.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

struct Tint {
    Color color;
    std::optional<Color> underCopy;
};

constexpr std::array<Tint, 7> tints{{
    {Color::hex(0x986A4F)},
    {Color::hex(0x486B91)},
    {Color::hex(0xFE2E2E)},
    {Color::hex(0x008000)},
    {Color::hex(0xD8848D), Color::hex(0x8E3A48)},
    {Color::hex(0x578BDD), Color::hex(0x2C5090)},
    {Color::hex(0x729EE5), Color::hex(0x2C5090)},
}};

const Tint* findTint(Color color) {
    const auto found = std::ranges::find(tints, color.withAlpha(1), &Tint::color);
    return found != tints.end() ? &*found : nullptr;
}

} // namespace

bool isEmphasisTint(Color color) {
    return findTint(color) != nullptr;
}

std::optional<Color> underCopyOf(Color color) {
    const Tint* tint = findTint(color);
    return tint != nullptr ? tint->underCopy : std::nullopt;
}

} // namespace engine

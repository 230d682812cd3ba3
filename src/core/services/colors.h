#pragma once

#include "engine/geometry.h"

/// The colours of labels that show a figure's standing.
namespace ColorClass {
inline constexpr engine::Color TextBlack = engine::Color::hex(0x595757);    ///< Ordinary.
inline constexpr engine::Color DeepRed = engine::Color::hex(0x951B1B);      ///< Short, or over its limit.
inline constexpr engine::Color HealthyGreen = engine::Color::hex(0x289D50); ///< Sufficient.
} // namespace ColorClass

namespace GetColor {
/// For the names of men and women.
constexpr engine::Color MaleBlue(float alpha = 1) {
    return engine::Color::hex(0x486B91, alpha);
}
constexpr engine::Color FemalePink(float alpha = 1) {
    return engine::Color::hex(0xD8848D, alpha);
}
constexpr engine::Color TextBlack(float alpha = 1) {
    return ColorClass::TextBlack.withAlpha(alpha);
}
} // namespace GetColor

#pragma once

#include "engine/geometry.h"

/// The colours of labels that show a figure's standing.
namespace ColorClass {
inline constexpr engine::Color TextBlack = engine::Color::hex(0x595757);    ///< Ordinary.
inline constexpr engine::Color DeepRed = engine::Color::hex(0x951B1B);      ///< Short, or over its limit.
inline constexpr engine::Color HealthyGreen = engine::Color::hex(0x289D50); ///< Sufficient.
} // namespace ColorClass

#pragma once

#include "engine/geometry.h"

#include <optional>

namespace engine {

/// Whether `color` is one of the tints that pick out names and figures. Words tagged with one are set in bold.
bool isEmphasisTint(Color color);

/// For a tint too pale to read on paper, the darker colour of the copy drawn one pixel below the text.
std::optional<Color> underCopyOf(Color color);

/// How far apart two colours stand for the eye, from 1 (the same) to 21 (black on white). Text wants 4.5 at least.
float contrastRatio(Color one, Color other);

} // namespace engine

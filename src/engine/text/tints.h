#pragma once

#include "engine/geometry.h"

#include <optional>

namespace engine {

/// Whether `color` is one of the tints that pick out names and figures. Words tagged with one are set in bold.
bool isEmphasisTint(Color color);

/// For a tint too pale to read on paper, the darker colour of the copy drawn one pixel below the text.
std::optional<Color> underCopyOf(Color color);

/// The colour in which text written in `color` is drawn on paper: a darker one where `color` would not read there.
Color paperInkOf(Color color);

/// Whether a colour is nearer black than white for the eye: the ink of a light ground.
bool isDark(Color color);

/// Whether a colour is as light as the inks of a dark ground (cream, gilt), beyond any tint.
bool isLight(Color color);

/// How far apart two colours stand for the eye, from 1 (the same) to 21 (black on white). Text wants 4.5 at least.
float contrastRatio(Color one, Color other);

} // namespace engine

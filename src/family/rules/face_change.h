#pragma once

#include "core/state/record.h"

/// A new face is paid for each time one is tried, and kept with a pill.
namespace ChangeFaceWindowClass {

/// The yearly value of `GameData::changeFaceTimes`, which limits nothing.
inline constexpr int changeTimesMax = 5;
inline constexpr int changePrice = 5000;

/// Pays for a new face, and returns a stand-in of the person's sex, age and rank who wears it.
Record buyNewFace(const Record& someone);
/// Gives a person the stand-in's face and skin.
void takeFace(const Record& someone, const Record& standIn);

} // namespace ChangeFaceWindowClass

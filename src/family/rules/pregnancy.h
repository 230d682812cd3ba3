#pragma once

#include "core/state/record.h"

/// From this age a woman conceives no more.
inline constexpr int endOfChildbearing = 50;

/// Sets the due day and puts the mother in the queue that the daily birth step looks at.
void beginPregnancy(const Record& mother, int conceptionDay);

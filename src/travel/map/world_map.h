#pragma once

#include "engine/geometry.h"

namespace bigMap {
/// In map units, centred on the origin.
inline constexpr engine::Vec2 bigMapSize{192, 108};

void showProvinceNames(bool shown);
} // namespace bigMap

namespace cityNodeData {
/// Gives every city the badges of the two firms that lead its market.
void cityNodeShowSmallIconCheck();
} // namespace cityNodeData

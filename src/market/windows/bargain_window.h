#pragma once

#include "market/rules/bargaining.h"

namespace BargainWindowClass {

/// Opens the timing game over the deal at stake.
void open(const BargainArgs& bargain);

} // namespace BargainWindowClass

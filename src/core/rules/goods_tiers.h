#pragma once

#include "core/state/record.h"

namespace GeneraRenwuClass2_0 {

/// The goods of a tier from 0 to 5, by the contribution that a market asks for them.
StringList GoodGongXianLevel(int tier);

} // namespace GeneraRenwuClass2_0

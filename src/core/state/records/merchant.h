#pragma once

#include "core/state/record.h"
#include "core/state/records/map_position.h"

/// A travelling merchant on the map.
namespace merchant {

using mapPosition::nowPosX;
using mapPosition::nowPosY;
using mapPosition::nowPosZ;
inline constexpr Key<std::string> endCity{"endCity"};

} // namespace merchant

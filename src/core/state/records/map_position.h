#pragma once

#include "core/state/record.h"

/// The world position of a record that walks the map: a rival, a merchant or a robber.
namespace mapPosition {

inline constexpr Key<float> nowPosX{"nowPosX"};
inline constexpr Key<float> nowPosY{"nowPosY"};
inline constexpr Key<float> nowPosZ{"nowPosZ"};

} // namespace mapPosition

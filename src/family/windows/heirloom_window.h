#pragma once

#include "engine/scene/object.h"

namespace HeirloomWindowClass {

/// The window was opened from a travelling merchant's shop, which close-all must not sweep away.
inline bool fromXingshang = false;

} // namespace HeirloomWindowClass

namespace zhenBaoWindowClass {

/// Opens the heirloom window in the place of a shop.
void checkHeirloom(engine::Object shop, bool fromXingshangren);

} // namespace zhenBaoWindowClass

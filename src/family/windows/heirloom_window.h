#pragma once

#include "engine/scene/object.h"

namespace HeirloomWindowClass {

/// What the heirloom window is opened for.
struct HeirloomArgs {
    /// The window was opened from a travelling merchant's shop, which close-all must not sweep away.
    bool fromXingshang = false;
};

/// Opens the ten heirlooms.
void open(const HeirloomArgs& args);

} // namespace HeirloomWindowClass

namespace zhenBaoWindowClass {

/// Opens the heirloom window in the place of a shop.
void checkHeirloom(engine::Object shop, bool fromXingshangren);

} // namespace zhenBaoWindowClass

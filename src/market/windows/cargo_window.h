#pragma once

#include "engine/scene/object.h"

#include <string_view>

/// The window that lists what the caravan carries.
namespace goodMenuWindowClass {

/// What the window is opened for.
struct CargoArgs {
    /// The robbers' window opens it, and it then only shows the cargo.
    bool fromRob = false;
};

/// Shows the window over the others.
void openGoodMenuWindow(const CargoArgs& args = {});
/// Shows it in the place of `oldWindow`, which keeps its place on the back stack.
void openGoodMenuWindowOver(engine::Object oldWindow, const CargoArgs& args = {});

/// Shows what a good fetches in every city, against what it cost.
void openQueryResultWindow(std::string_view goodName, int costValue);

} // namespace goodMenuWindowClass

#pragma once

#include <string_view>

/// The window that lists what the caravan carries.
namespace goodMenuWindowClass {

/// Set while the robbers' window opens this one, which then only shows the cargo.
inline bool fromRob = false;

/// Shows the window over the others.
void openGoodMenuWindow();

/// Shows what a good fetches in every city, against what it cost.
void openQueryResultWindow(std::string_view goodName, int costValue);

} // namespace goodMenuWindowClass

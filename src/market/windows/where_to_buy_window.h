#pragma once

#include <string>
#include <string_view>

/// The window that tells where a good is sold.
namespace whereBuyWinClass {

inline std::string currentGoodName = "none";
/// The city of the task that asked, if one did. The window shows nothing of it.
inline std::string taskCityName = "none";

/// Shows the sellers of a good over the asking window, as a list or on the map, whichever was chosen last.
void showWhereToBuy(std::string_view goodName);

} // namespace whereBuyWinClass

#pragma once

#include <string>

/// The window that tells where a good is sold.
namespace whereBuyWinClass {

/// What the window is asked about.
struct WhereToBuyArgs {
    std::string currentGoodName = "none";
    /// The city of the task that asked, if one did. The window shows nothing of it.
    std::string taskCityName = "none";
};

/// Shows the sellers of a good over the asking window, as a list or on the map, whichever was chosen last.
void showWhereToBuy(const WhereToBuyArgs& args);

} // namespace whereBuyWinClass

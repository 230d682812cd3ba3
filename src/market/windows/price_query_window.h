#pragma once

#include <string>

/// The window that tells what a good fetches in every city.
namespace queryResultWindowClass {

/// What the prices are asked for.
struct PriceQueryArgs {
    std::string currentGoodName = "none";
    /// The cost that the prices are held against.
    int currentGoodValue = 0;
};

/// Shows the prices over the asking window, as a list or on the map, whichever was chosen last.
void OpenQueryResultWindow(const PriceQueryArgs& args);

} // namespace queryResultWindowClass

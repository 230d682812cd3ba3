#pragma once

#include <string>

/// The window that tells what a good fetches in every city.
namespace queryResultWindowClass {

inline std::string currentGoodName = "none";
/// The cost that the prices are held against.
inline int currentGoodValue = 0;

/// Shows the prices over the asking window, as a list or on the map, whichever was chosen last.
void OpenQueryResultWindow();

} // namespace queryResultWindowClass

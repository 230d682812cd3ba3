#pragma once

#include <string_view>

namespace moveHouseWindowClass {

/// Takes the city that was tapped while the player picks a new residence, and asks to confirm it.
void clickCity(std::string_view cityName);

} // namespace moveHouseWindowClass

#pragma once

#include <string_view>

/// News from the markets: a city that craves a good, or one that sells it off cheaply.
namespace GoodValueRandomClass {

/// Once a month. One month in six brings news by chance, and every seventh for certain.
void randomEvent();

/// Sets a good's price in a city to its base price changed by `changeValue` percent, and by at most half.
void goodValueChange(std::string_view cityName, std::string_view goodName, float changeValue);

} // namespace GoodValueRandomClass

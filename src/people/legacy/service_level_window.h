#pragma once

#include <string>

/// Sets the level of the crew's guards or of its doctors. Only the older crew window opens it.
namespace LevelAdjustWindowClass {

/// Shows the window for a service: "huwei" for the guards, "langzhong" for the doctors.
void open(std::string type);

/// A level, from 0 to 3, in words.
std::string levelText(int level);

} // namespace LevelAdjustWindowClass

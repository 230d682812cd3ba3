#pragma once

#include <string>

namespace EnemyInfoWindowClass {
/// The id of the rival that `windowName::EnemyInfoWindow` shows.
inline std::string EnemyFirmName;
} // namespace EnemyInfoWindowClass

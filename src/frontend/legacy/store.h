#pragma once

#include <string_view>

/// The achievements of a desktop store. No store is connected.
namespace SteamManager {

inline constexpr bool Initialized = false;
inline void Reach_Achievement(std::string_view /*achi*/) {}
inline void Complete_Achievement(std::string_view /*achievementName*/) {}

} // namespace SteamManager

#pragma once

namespace staticData {

/// Days per real second.
inline constexpr float normalSpeed = 2;

/// Days per real second at high speed, as the program starts; the developer's panel can raise it for the run
/// (`RunSession::highSpeed`).
inline constexpr float highSpeedInitial = 6;

} // namespace staticData

#pragma once

namespace staticData {

/// Days per real second.
inline constexpr float normalSpeed = 2;

} // namespace staticData

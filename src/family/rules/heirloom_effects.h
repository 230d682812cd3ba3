#pragma once

/// What one level of an heirloom adds.
namespace HeirloomWindowClass {

inline constexpr float sinanAdd = 0.3f;    ///< To a branch's growth rate.
inline constexpr float jubaopenAdd = 0.1f; ///< To its commission rate.
inline constexpr float paibianAdd = 0.2f;  ///< To its reputation rate.

} // namespace HeirloomWindowClass

#pragma once

/// What one level of an heirloom adds.
namespace HeirloomWindowClass {

inline constexpr float sinanAdd = 0.3f;    ///< To a branch's growth rate.
inline constexpr float jubaopenAdd = 0.1f; ///< To its commission rate.
inline constexpr float paibianAdd = 0.2f;  ///< To its reputation rate.

// These are shown, but no rule reads them.
inline constexpr int lunyuAdd = 2;
inline constexpr int yuzhangAdd = 2;
inline constexpr int huafuAdd = 2;
inline constexpr float baomaAdd = 0.1f;
inline constexpr int shengsuoAdd = 2;
inline constexpr float suanpanAdd = 0.5f;
inline constexpr int chongcaoAdd = 2;

} // namespace HeirloomWindowClass

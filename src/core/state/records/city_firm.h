#pragma once

#include "core/state/record.h"

/// One firm's presence in one city.
namespace cityFirm {

inline constexpr Key<std::string> FirmName{"FirmName"};            ///< "self" or a rival id.
inline constexpr Key<int> Index{"Index"};                          ///< 0 for the player, 1 to 5 for the rivals.
inline constexpr Key<StringIntMap> Zhangkong{"Zhangkong"};         ///< Market control by good, in coins.
inline constexpr Key<StringList> StartZhangkong{"StartZhangkong"}; ///< Goods whose control has been started.

} // namespace cityFirm

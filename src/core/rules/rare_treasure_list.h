#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace zhenBaoWindowClass {

/// The rare treasures. They travel in the cargo like goods, but no market sells them.
inline constexpr std::array<std::string_view, 10> zhenBaoList{
    "wenfangsibao", "biyufeicui", "feiyuncaijin", "jinggangbaotie", "jinsixian",
    "linglongyu",   "lingbishi",  "qinghuaci",    "tanxiangmu",     "qiannianbingjing"};

} // namespace zhenBaoWindowClass

/// Whether an id in the cargo or the warehouse names a rare treasure.
inline bool isRareTreasure(std::string_view goodName) {
    return std::ranges::find(zhenBaoWindowClass::zhenBaoList, goodName) != zhenBaoWindowClass::zhenBaoList.end();
}

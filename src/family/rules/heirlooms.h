#pragma once

#include "core/state/record.h"

#include <array>

/// The ten heirlooms. `GameData::heirLoomDic` holds the level of each one that the family owns.
namespace HeirloomWindowClass {

/// Each is raised with the rare treasure that has the same place in `zhenBaoList`.
inline constexpr std::array<std::string_view, 10> HeirloomList{
    "lunyu",   "feicuiyuzhang", "jinyihuafu", "baoma",       "jinsishengsuo",
    "suanpan", "sinan",         "jubaopen",   "yucipaibian", "chongcao"};

inline constexpr int maxLv = 5;

/// How many the family owns.
int calHeirloomNum();
/// Those it does not own, in order.
StringList heirloomsNotOwned();
/// The rare treasure that raises an heirloom.
std::string_view pairedRareTreasure(std::string_view heirloomName);

/// The effect at a level, in the current language; empty for an id that is no heirloom's.
std::string returnHrirloomEffect(std::string_view heirloomName, int lv);
/// How an heirloom is won, in the current language.
std::string returnUnlockCondition(std::string_view heirloomName);

/// Recomputes what an heirloom that was gained or raised bears on.
void heirloomUpdate(std::string_view heirloomName);
/// Spends the rare treasures for the next level, from the cargo first. It refuses nothing.
void raiseHeirloom(std::string_view heirloomName);

} // namespace HeirloomWindowClass

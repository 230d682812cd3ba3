#pragma once

#include "core/state/record.h"

#include <string>
#include <string_view>

/// Books, gifts and medicines: won by tasks, and given to people. An item's id is the name of its `DaojuEnum`.
namespace DaojuWindowClass {

/// What tasks draw their rewards from, by tier.
inline const StringList DaojuLevel1{"ShangxueEXPSmall", "WuyiEXPSmall", "JijuEXPSmall",   "ChuyiEXPSmall",
                                    "SuanshuEXPSmall",  "DiliEXPSmall", "MoulueEXPSmall", "Jinchuangyao"};
inline const StringList DaojuLevel2{"ShangxueEXPMid", "WuyiEXPMid", "JijuEXPMid",   "ChuyiEXPMid",
                                    "SuanshuEXPMid",  "DiliEXPMid", "MoulueEXPMid", "Meiguihua",
                                    "Tangguo",        "Wuju",       "Jinchuangyao"};
inline const StringList DaojuLevel3{"ShangxueEXPBig", "WuyiEXPBig", "JijuEXPBig",     "ChuyiEXPBig",
                                    "SuanshuEXPBig",  "DiliEXPBig", "MoulueEXPBig",   "Meiguihua",
                                    "Tangguo",        "Wuju",       "Buzhongyiqitang"};

/// The gifts, and the medicines.
inline const StringList HaoganduDaojuList{"Meiguihua", "Tangguo", "Wuju"};
inline const StringList JiankangDaojuList{"Jinchuangyao", "Buzhongyiqitang", "Shiquandabuwan"};

/// Adds items to the bag, or takes them out. A count never goes below 0.
void ChangeDaojuData(std::string_view DaojuName, int ChangeNum);
/// What an item does, in words; empty for an unknown id.
std::string DaojuNameToEffect(std::string_view DaojuName);
/// Gives `Num` of an item to `PeopleData` and reports the effect.
void DaojuUse(const Record& PeopleData, std::string_view DaojuName, int Num);
/// The count that a typed text stands for: at least 1, and at most what is `held`.
int typedCount(std::string_view text, int held);

} // namespace DaojuWindowClass

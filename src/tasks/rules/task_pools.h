#pragma once

// The cities and goods that tasks, loot and price events are drawn from. The order of each list is part of the rule.

#include "core/state/record.h"

namespace GeneraRenwuClass2_0 {

/// The cities of each rank, from village to provincial seat.
extern const StringList cunList, zhenList, xianList, junList, zhouList;
/// Those five lists in a row: every city but the capital.
extern const StringList allCityList;

} // namespace GeneraRenwuClass2_0

/// The pools of the first task generator, which the price events still draw from.
namespace generaRenwuClass {

/// These two count "daner" as a village and "longchuan" as a town.
extern const StringList cunList, zhenList;
using GeneraRenwuClass2_0::junList;
using GeneraRenwuClass2_0::xianList;
using GeneraRenwuClass2_0::zhouList;

/// The goods that suit each rank.
extern const StringList cunGood, zhenGood, xianGood, junGood, zhouGood;

} // namespace generaRenwuClass

/// Several pools as one, in the order given.
StringList joinPools(std::initializer_list<const StringList*> pools);

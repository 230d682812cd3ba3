#pragma once

#include "core/rules/rare_treasure_list.h"

#include <string_view>

namespace zhenBaoWindowClass {

/// The shop's yearly stock: one of each. What was not sold does not carry over.
void initZhenBaoInventory();
/// The shop's price for one, in fame.
int returnBuyZhenbaoNeedFame(std::string_view zhenbaoName);
/// Pays the fame and has one unit of the shop's stock sent to the warehouse. It refuses nothing.
void buyFromShop(std::string_view zhenbaoName);

/// Adds or removes units in the "caravan" or else the "warehouse", and keeps the tally. What the warehouse has no room
/// for stays in the cargo.
void addZhenbao(std::string_view zhenbaoName, int changeNum, std::string_view savePlace);
/// The tally of one kind.
int returnZhenbaoOwnNum(std::string_view zhenbaoName);
/// The tally, as far as the cargo and the warehouse really hold that many.
int unitsAtHand(std::string_view zhenbaoName);

/// How many rare treasures raise an heirloom from this level to the next.
constexpr int returnLevelUpNeedNum(int chuanjiabaoLv) {
    return chuanjiabaoLv;
}

} // namespace zhenBaoWindowClass

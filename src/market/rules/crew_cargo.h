#pragma once

// What the crew's size does to the cargo: fewer carts carry less.

#include "people/rules/crew.h"

namespace peopleChangeWindowClass {

/// Drops, without a word, the goods that the carts cannot carry.
void minusLimitGoods();
/// Fits the other kinds to the number of hands, and the cargo to the carts that are left.
void fitCrewAndCargo();
/// Dismisses everybody of a kind.
void cleanStaff(staffType kind);

} // namespace peopleChangeWindowClass

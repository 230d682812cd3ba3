#pragma once

#include <string_view>

/// The price query that used to cost money. The cargo window's rows now ask for nothing, and no control leads here.
namespace goodMenuWindowClass {

/// A query costs the good's base price divided by this.
inline constexpr int valueFactor = 2;

/// Offers a query, in a panel of the open cargo window. `value` is the cost that its prices are held against.
void openQueryWindow(std::string_view goodName, int value);

/// Pays for a query and notes how long it holds.
void addNewQueryDate(std::string_view goodName);

} // namespace goodMenuWindowClass

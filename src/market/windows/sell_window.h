#pragma once

#include <string_view>

namespace shichangSellWindowClass {

/// Sells a whole lot in the city. For a task's hand-in (`FromRenwu`) the caravan may be anywhere, no bargaining
/// is offered, and the market need never have been opened.
void sellAllGoods(std::string_view cityName, std::string_view goodname, int goodsInventory, int singleSellValue,
                  int goodCost, bool FromRenwu);

} // namespace shichangSellWindowClass

#pragma once

#include "core/state/record.h"

#include <string_view>

// What vehicles cost to buy, improve and mend, and what they fetch.

namespace ZaijuWindowClass {
/// The price of a new vehicle, which depends on the level that it will be allowed to reach.
int returnZaijuPrice(std::string_view type, int MaxLv);
} // namespace ZaijuWindowClass

namespace YizhanBuyWindowClass {
/// The highest level that the post station of a city of this rank can build for; 0 in the capital.
int ReturnZaijuMaxLvWithRank(std::string_view CityRank);
} // namespace YizhanBuyWindowClass

namespace ZaijuUpgradeWindowClass {
/// The cost of raising a vehicle from one level to another.
int ZaijuUpgradeCost(int FromLv, int ToLv, std::string_view Type);
} // namespace ZaijuUpgradeWindowClass

namespace YizhanSubWindowClass {
/// What a vehicle sells for: most of its upgrades, and most of its price as far as it is not worn.
int ReturnZaijuRestValue(const Record& cart);
/// The cost of a full repair.
int ReturnZaijuXiuliCost(const Record& cart);
/// What all the caravan's vehicles would sell for.
int AllZaijuValueAsset();
} // namespace YizhanSubWindowClass

#pragma once

#include <string_view>

/// A firm that holds most of a good's national market can buy the rest.
namespace ShanghaoLongduanWindow {

/// The player's share of a good over all cities that sell it, from 0 to 1 and to three decimals.
float nationalShare(std::string_view good);

constexpr bool canBuyOut(float share) {
    return share > 0.5f && share < 1;
}

/// Three times the volume that is missing at that share.
float buyOutCost(std::string_view good, float share);

/// Spends the money and one merger document, and gives the player the good's whole market in every city.
void buyOut(std::string_view good, float cost);

} // namespace ShanghaoLongduanWindow

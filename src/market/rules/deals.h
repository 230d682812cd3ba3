#pragma once

// The player's purchases and sales in the city in use.

#include "core/state/numbers.h"
#include "core/state/record.h"

#include <string>

/// A lot that the player has agreed to buy or sell. Bargaining may still change what is paid for it.
struct Deal {
    std::string good;
    int unitPrice = 0;
    int count = 0;

    /// Before any discount or bonus.
    int total() const { return saturatingMultiply(unitPrice, count); }
};

/// Rounds an amount worked out from a percentage, a half upward.
int wholeCoins(float amount);

/// An `offer` is one good on a city's market.
namespace shichangBuyWindowClass {

/// The discount on the next purchase, in percent.
inline float priceOff = 0;

/// Whether the player has contributed enough to the city to be sold this good.
bool isUnlocked(const Record& market, const Record& offer);
/// The price of one unit, with any festival's discount.
int buyingPrice(const Record& offer);
/// The most units that are in stock and fit into the caravan.
int mostThatFit(const Record& offer);
/// The most of those that the cash pays for; negative when in debt.
int mostAffordable(const Record& offer);
/// What goods listed at `listed` cost with `percent` off, in whole coins: the figure quoted and the figure charged.
int paidFor(int listed, float percent);
/// Pays for a purchase, and moves the goods from the market to the cargo.
void FinishBuyFunc(const Deal& purchase);

} // namespace shichangBuyWindowClass

namespace shichangSellWindowClass {

/// The bonus on the next sale, in percent.
inline float priceOff = 0;

/// Books a sale of goods that cost `unitCost` each, and takes them out of the cargo.
void FinishSellFunc(const Deal& sale, int unitCost);

} // namespace shichangSellWindowClass

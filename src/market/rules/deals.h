#pragma once

// The player's purchases and sales in a city's market.

#include "core/rules/refusal.h"
#include "core/state/numbers.h"
#include "core/state/record.h"

#include <optional>
#include <string>
#include <string_view>

/// What the market's buy and sell windows are opened for: the city whose market they trade in.
struct BuyArgs {
    std::string city;
};

/// A lot that the player has agreed to buy or sell, and on what terms.
struct Deal {
    std::string good;
    int unitPrice = 0;
    int count = 0;
    /// What was agreed off a purchase's price or on top of a sale's, in percent: the accountant's standing rate, or
    /// what the bargaining won.
    float priceOff = 0;

    /// Before any discount or bonus.
    int total() const { return saturatingMultiply(unitPrice, count); }
};

/// Rounds an amount worked out from a percentage, a half upward.
int wholeCoins(float amount);

/// An `offer` is one good on a city's market.
namespace shichangBuyWindowClass {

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
/// Why the market of `cityName` is not open to the player's dealing: it is only browsed from the map, or the caravan
/// is elsewhere.
std::optional<Refusal> refusalFromAfar(std::string_view cityName);
/// What a purchase will cost, its discount counted.
struct BuyQuote {
    Deal deal;
    int paid = 0;
};
/// Whether the market is open to the player, the caravan can carry the lot, the city's market has it and the cash pays
/// its listed price.
Checked<BuyQuote> checkBuy(std::string_view cityName, const Deal& purchase);
/// Checks the purchase, then pays for it and moves the goods from the city's market to the cargo. A refusal is told.
void FinishBuyFunc(std::string_view cityName, const Deal& purchase);

} // namespace shichangBuyWindowClass

namespace shichangSellWindowClass {

/// What a sale will bring, its bonus counted.
struct SellQuote {
    Deal deal;
    float takings = 0;
    int income = 0;
};
/// Whether the market is not only browsed, and the cargo holds the lot.
Checked<SellQuote> checkSell(const Deal& sale);
/// Checks the sale, then books it in the city for goods that cost `unitCost` each and takes them out of the cargo. A
/// refusal is told.
void FinishSellFunc(std::string_view cityName, const Deal& sale, int unitCost);

} // namespace shichangSellWindowClass

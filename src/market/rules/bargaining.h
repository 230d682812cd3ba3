#pragma once

#include "market/rules/deals.h"

#include <array>
#include <string>

/// Haggling over one deal: the player stops a marker that sweeps a bar of three nested zones.
namespace BargainWindowClass {

/// The widths of the zones, from the whole bar to its centre.
inline constexpr float width1 = 700;
inline constexpr float width2 = 280;
inline constexpr float width3 = 80;

enum class Zone { red, yellow, green };

/// The deal at stake, as the market hands it over: its `priceOff` is the accountant's standing rate.
struct BargainArgs {
    Deal deal;
    bool buyMode = true;
    /// What the goods of a sale cost each.
    int unitCost = 0;
    /// The city whose market the deal is made in.
    std::string city;

    /// The deal's total before any rate.
    int OriginTotalCost() const { return deal.total(); }
};

/// What each zone, red, yellow and green, wins and what the deal then comes to.
struct BargainQuote {
    std::array<float, 3> percent{};
    std::array<int, 3> total{};
};

/// Rolls whether this deal brings an offer to bargain. Only an accountant gets one.
bool isBargain();

/// The zone at a distance from the bar's centre. A border belongs to the inner zone.
Zone zoneAt(float x);
/// The percentage that a zone wins, in place of the accountant's standing one.
float percentOf(Zone zone);
/// The total shown for a percentage, which is what the deal then comes to.
int quotedTotal(const BargainArgs& bargain, float percent);
/// The three zones' offers.
BargainQuote checkBargain(const BargainArgs& bargain);
/// Settles the deal at what the zone that the marker stopped in wins: the shopkeeper answers, and the deal is booked.
void settleBargain(const BargainArgs& bargain, Zone zone);

} // namespace BargainWindowClass

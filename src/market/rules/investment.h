#pragma once

#include "core/rules/refusal.h"
#include "core/state/record.h"

#include <string>

/// Buying commercial levels for a city.
namespace investWindowClass {

/// The highest level that can be bought now. The first investment of a game is a single level.
int highestLevelOnOffer();

/// The first investment is a gift, and so is every one that the tutorial asks for.
bool isInvestmentFree();

/// What the levels from the city's present one up to `level` are worth.
int worthOfLevels(const Record& town, int level);

/// What the player pays for them.
int investmentCost(const Record& town, int level);

/// An investment in a city up to a commercial level.
struct InvestArgs {
    std::string city;
    int level = 0;
};

/// What it is worth and what the player pays.
struct InvestQuote {
    int worth = 0;
    int cost = 0;
};

/// Whether the level is on offer and the cash pays for it.
Checked<InvestQuote> checkInvest(const InvestArgs& investment);

/// Checks, then pays, raises the city to the level and queues the news, which the caller shows when it sees fit.
/// A refusal is told.
void invest(const InvestArgs& investment);

} // namespace investWindowClass

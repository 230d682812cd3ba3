#pragma once

#include "core/state/record.h"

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

/// Pays, raises the city to `level` and queues the news. The caller has tested the cash, and opens the alerts.
void invest(const Record& town, int level);

} // namespace investWindowClass

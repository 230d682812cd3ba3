#pragma once

#include "core/rules/refusal.h"

#include <string>
#include <vector>

// Robbers stop a caravan whose cargo draws more attention than its guards can answer.

namespace robberClass {
/// The attention that the cargo draws, by what it cost.
float calJiefeiFocus();
/// Lets the robbers strike if they dare. For every frame in which the clock runs.
void robberCheck();
} // namespace robberClass

namespace robWindowClass {
/// The chance to beat the robbers, in whole percent.
int returnRobWinRate();
/// What the robbers ask for letting the cargo pass.
int ransom();

/// What paying the robbers off costs.
struct RansomQuote {
    int money = 0;
};
/// Whether the cash pays the ransom that the robbers asked, `robMoney`.
Checked<RansomQuote> checkRansom(int robMoney);
/// Checks, then pays the ransom. Gives what the player is to be told, or the refusal.
Checked<std::string> payRansom(int robMoney);
/// Gives the robbers a share of the cargo. Gives what the player is to be told.
std::string giveGoods();
/// Gives up one in `handOverNum` of the cargo's units, and at least one.
void calHandOverGoods(int handOverNum);
} // namespace robWindowClass

namespace battleingWindowClass {
/// Rolls the fight against the chance `winRate` that the player was shown, and takes the spoils or the loss. Gives
/// what the player is to be told, in order.
std::vector<std::string> settleFight(int winRate);
/// Takes the money and goods that beaten robbers leave behind. What does not fit is sold on the spot.
std::vector<std::string> BeatRobberAward();
} // namespace battleingWindowClass

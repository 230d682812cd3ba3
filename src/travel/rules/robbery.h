#pragma once

// Robbers stop a caravan whose cargo draws more attention than its guards can answer.

namespace robberClass {
/// Running frames since the program started or, counted up from below zero, since the last robbery.
inline int loopTimes = 0;

/// The attention that the cargo draws, by what it cost.
float calJiefeiFocus();
/// Lets the robbers strike if they dare. For every frame in which the clock runs.
void robberCheck();
} // namespace robberClass

namespace robWindowClass {
/// The terms of the robbery in progress.
inline int winRate = 0;
inline int robMoney = 0;

/// The chance to beat the robbers, in whole percent.
int returnRobWinRate();
/// What the robbers ask for letting the cargo pass.
int ransom();
/// Gives up one in `handOverNum` of the cargo's units, and at least one.
void calHandOverGoods(int handOverNum);
/// Whether the robbers' window, its fight or the cargo looked at from it is showing: the robbers wait for an answer.
bool awaitsAnswer();
} // namespace robWindowClass

namespace battleingWindowClass {
/// Rolls the fight against `robWindowClass::winRate`, and takes the spoils or the loss.
void settleFight();
/// Takes the money and goods that beaten robbers leave behind. What does not fit is sold on the spot.
void BeatRobberAward();
} // namespace battleingWindowClass

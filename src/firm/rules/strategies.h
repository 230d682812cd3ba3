#pragma once

// A strategy is a campaign for control in one city: paid for at once, and decided when its countdown ends.

#include <string>
#include <vector>

/// Publicity, a price war, a rumour.
enum class CelueType { Xuanchuan, JiageZhan, Zaoyao };

/// A strategy and what it is aimed at.
struct Campaign {
    CelueType type = CelueType::Xuanchuan;
    std::string city;
    std::string good; ///< Ignored with `allGoods`.
    bool allGoods = false;
};

namespace FirmCelueWindowClass {

/// The goods that a campaign is aimed at, in the order of the market.
std::vector<std::string> goodsOf(const Campaign& campaign);
/// Goods that the player holds in full cost nothing.
int CelueCost(const Campaign& campaign);
/// The days until the outcome.
int ReturnCelueDay(CelueType Type);
/// For how long a success keeps the rival from gaining control in the city.
int barredMonths(CelueType Type);
/// The chance of success today, in percent.
float successRate(CelueType Type);
/// The control of each good that a success today would win, or take from the rival.
float controlAtStake(CelueType Type);
/// The same from research alone, without the strategist and the treasure bowl.
float plainControlAtStake(CelueType Type);

/// Only one strategy runs at a time, anywhere.
bool isStrategyRunning();
/// Pays and starts the countdown. False, and nothing happens, if the cash does not cover it.
bool launch(const Campaign& campaign);

} // namespace FirmCelueWindowClass

namespace alertWindowClass {
/// Queues the offer to run the strategy that came due last once more. After a load there is none.
void AddReplayLastCelueAlert();
/// Accepts that offer, and closes it.
void ConfirmPlayLastCelue();
} // namespace alertWindowClass

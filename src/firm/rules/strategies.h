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
/// Only goods where the campaign can change something are paid for: for publicity, those where some of the market is
/// free; for the others, those that the player does not hold in full.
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

/// What publicity would add to the player's control of the campaign's goods today, summed over them: each good gains
/// `perGood`, as far as no firm holds it. The window promises this and the outcome adds by the same measure.
int publicityGain(const Campaign& campaign, int perGood);
/// Publicity where every firm together already holds the whole market: it is refused rather than paid for.
bool addsNothing(const Campaign& campaign);

/// Only one strategy runs at a time, anywhere.
bool isStrategyRunning();

enum class Launch { started, lacksMoney, addsNothing };
/// Pays and starts the countdown. Nothing happens if the cash does not cover it, or if it could change nothing.
Launch launch(const Campaign& campaign);
/// Queues the alert that says why a strategy was not started; none if it was.
void refuse(Launch why);

} // namespace FirmCelueWindowClass

namespace alertWindowClass {
/// Queues the offer to run the strategy that came due last once more. After a load there is none.
void AddReplayLastCelueAlert();
/// Accepts that offer, and closes it.
void ConfirmPlayLastCelue();
} // namespace alertWindowClass

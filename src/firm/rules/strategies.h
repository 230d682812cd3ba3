#pragma once

// A strategy is a campaign for control in one city: paid for at once, and decided when its countdown ends.

#include "core/rules/refusal.h"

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

/// What a strategy will cost and, if it succeeds, do, as the city's market stands today. The window shows these
/// figures; the outcome, decided when the countdown ends, acts on the market of that day by the same measure.
struct CelueQuote {
    Campaign campaign;
    int cost = 0;
    int days = 0;
    int rate = 0;       ///< The chance of success, in whole percent.
    int stake = 0;      ///< Control added (publicity) or taken from the rivals, over the campaign's goods.
    int plainStake = 0; ///< The same from research alone, without the strategist and the treasure bowl.
    int failLoss = 0;   ///< The player's control that a failed rumour costs, over the campaign's goods.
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
/// What a price war or a rumour would take from the rivals of the city today, summed over the campaign's goods: from
/// each rival, `perGood` of each good at most, and never more than it holds.
int rivalsLoss(const Campaign& campaign, int perGood);
/// Publicity where every firm together already holds the whole market: it is refused rather than paid for.
bool addsNothing(const Campaign& campaign);

/// Only one strategy runs at a time, anywhere.
bool isStrategyRunning();

/// What the strategy would cost and do, whether or not it may be started.
CelueQuote quoteCelue(const Campaign& campaign);
/// Whether the strategy may be started, and what it will cost and do. Publicity that could add nothing is refused,
/// and so is any strategy that the cash does not cover.
Checked<CelueQuote> checkCelue(const Campaign& campaign);
/// Pays and starts the countdown, exactly as the check says; nothing happens if the check refuses.
Checked<CelueQuote> doCelue(const Campaign& campaign);

} // namespace FirmCelueWindowClass

namespace alertWindowClass {
/// Queues the offer to run the strategy that came due last once more. After a load there is none.
void AddReplayLastCelueAlert();
/// Runs that strategy once more, as the offer said; nothing if it is refused.
Checked<CelueQuote> replayLastCelue();
} // namespace alertWindowClass

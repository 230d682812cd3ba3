#pragma once

#include "core/state/record.h"
#include "player/player.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

/// Plays as a sensible merchant would. It reads the state to decide, and changes it by clicks alone.
class Trader {
public:
    explicit Trader(Player& player) : player(player) {}

    /// Deals with whatever interrupts: messages, robbers, events, rewards and offers to bargain.
    void settle();
    /// The last messages that `settle` read, oldest first.
    const std::vector<std::string>& messagesRead() const { return read; }
    /// Clicks each control in turn, settling after each.
    void click(std::initializer_list<std::string> controls);
    void closeWindows();
    /// Clicks its way from the bare map.
    void useMenu(std::initializer_list<std::string> controls);
    /// Clicks its way from the menu of the city where the caravan stands.
    void useCity(std::initializer_list<std::string> controls);
    /// Rests and repairs first, if need be.
    void travelTo(const std::string& cityName);
    /// Rests and repairs first, if need be, and starts the caravan toward a city.
    void setOut(const std::string& cityName);
    /// Lets the clock run on the map, and stops it again once `done`, as a player would before dealing in the city.
    void waitUntil(const std::function<bool()>& done);

    /// Buys a cart into the first free slot.
    void buyCart(const std::string& type);
    void sellCart(int slot);
    /// Buys as many units of a good here as it can; false, buying nothing, where the stock, the carts or the purse
    /// leave no room for it now.
    bool buyAll(const std::string& good);
    /// Buys up to `count` units, as many as the market would sell now; false as `buyAll`.
    bool buySome(const std::string& good, int count);
    /// Buys as many units as it can while the cash stays above `reserve`.
    void buyUpToReserve(const std::string& good);
    /// The cash that the running costs need while the caravan is on the road.
    static float reserve();
    /// Buys a unit of each good here that the caravan has never bought, where it costs little.
    void tasteNewGoods();
    void sellEverything();
    /// Tastes the goods here that are new, buys what pays best from here, topped up with what else pays on the same
    /// road, and returns the city to sell it in; with nothing to buy, a city to try next. While the next title wants
    /// more goods bought, a city that sells new ones draws the caravan.
    std::string loadBestCargo();
    /// Tastes the goods here that are new, and buys what pays on the road to a city.
    void loadCargoFor(const std::string& destination);
    /// Travels to the nearest seller of a good, and fills the caravan with it, going on to the next seller where the
    /// good was bought up on the way; false if no market would sell it now.
    bool fetch(const std::string& good);
    /// While the next title wants a higher single sale, and nothing else or it is the top title, fills the carts with
    /// the good that fetches it in one sale on the shortest road, carries it there and sells it; false, without moving,
    /// if no good on offer would fetch it.
    bool makeRecordSale();
    /// Searches the city of the nearest prop that the caravan has earned and that helps every trip, or, while the next
    /// title wants a higher single sale than any in reach, one that makes the sale larger; false, without moving, if
    /// there is none.
    bool seekProps();
    /// The most that one sale of one good could fetch now, and of what, from where and in which market.
    static std::string largestSaleInReach();
    /// Makes profitable trips until `done`.
    void tradeUntil(const std::function<bool()>& done);

    /// Whether this city's board offers a letter that a short journey delivers.
    static bool hasLetterNearby();
    /// Takes a task from this city's board, by its row.
    void accept(int row);
    /// Carries a letter to its keeper, and leaves the announcements to be read.
    void deliver(const Record& letter);

    /// Takes the first person on offer in the picker.
    void pickFirst();
    /// Takes on the first recruit at the inn of the home town, where a beginner can afford the fee; none if a message
    /// closes the windows before the recruits come.
    void hire();
    /// Raises a cart by a level.
    void upgradeCart(int slot = 0);
    /// Claims the title that the badge says is due, and sits through the ceremony.
    void claimPromotion();
    /// Fetches material 1 or 2 of the mansion's next level, and puts all that is wanted on the building site; false
    /// once no market would sell what is still missing.
    bool bringMaterial(int index);
    /// Builds the mansion's next level, with the materials that it still lacks, and pays for it; or as much of that as
    /// the markets allow now.
    void raiseMansion();
    /// Asks the matchmaker for the first candidate she offers, and waits the month for the answer.
    void court();

private:
    void rest();
    void repairCarts();
    /// Buys a good, if any, and tops the load up with what else pays on the road to a city.
    void loadFor(const std::string& destination, const std::string& good);
    /// The clock runs on behind some windows, so a message can come up over a control, or take it away, just as the
    /// pointer reaches it. Then the act is given up, and the caller reads the message and comes back to the control if
    /// it is still there. Returns whether it acted.
    bool actUnlessInterrupted(const std::function<void()>& act, const std::string& control);
    void clickUnlessInterrupted(const std::string& control);
    /// Clicks each control in turn from where `start` leads, and goes that way again if a message takes one away.
    void clickFrom(const std::function<void()>& start, std::initializer_list<std::string> controls);
    void stopClock();
    /// Goes into the market here by the controls of `way`, and deals there. A message, or what the city brings, such as
    /// its event or robbers, may close the market at any step or take the last click: then it is read, and unless the
    /// deal was `made`, it begins again from the city. Each time the market is open, it reads again whether the deal is
    /// `stillPossible`, and returns false without dealing if not.
    bool dealInMarket(std::initializer_list<std::string> way, const std::function<void()>& deal,
                      const std::function<bool()>& made, const std::function<bool()>& stillPossible);
    /// Whether the caravan has bought anything in a market since this was called, though the year turns meanwhile.
    static std::function<bool()> boughtSinceNow();
    /// Clicks a button on the row of a good in the market that is open.
    void clickOffer(const std::string& good, const std::string& button);
    /// The window where the materials of the next level go, and where it is built.
    void openBuildingSite();

    Player& player;
    std::vector<std::string> read;
};

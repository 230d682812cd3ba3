#pragma once

#include "core/state/enums/picker_modes.h"
#include "core/state/record.h"
#include "player/player.h"
#include "player/trader.h"

#include <filesystem>
#include <functional>
#include <string>

/// Plays a new game from the title screen to the top title, by clicks alone. It reads the state to decide what to do
/// next, and never writes it.
class Autopilot {
public:
    /// At most this many years of the game's time are played before it gives up.
    /// With `verbose` it tells each new year how far the next title still is.
    Autopilot(Player& player, int yearsAllowed, bool verbose = false);

    /// Plays until `goal`, the top title unless a developer asks for less, and throws a `play::Failure` that says what
    /// is still missing if it cannot get there.
    void play(const std::string& homeCity, int goal);
    /// Saves into the first slot after the autosave, through the save window, and returns its file.
    std::filesystem::path save();

private:
    /// Claims a title that is due, and says on which day it came.
    void claimTitles();
    /// More and better carts as the money allows, a guard against robbers, and an accountant and a cook once they pay.
    void equipCaravan();
    /// A cart of the heaviest kind, built here, into the first free slot.
    void buyCart();
    /// The mansion, a wife and children, so that the family can carry on.
    void keepHouse();
    /// Founds the firm and grows it: branches, officers and research.
    void runFirm();
    void foundFirm();
    /// Hires and appoints whoever the firm's offices lack.
    void fillOffices();
    /// Gives the office to an employee. Whoever held it is free again.
    void appoint(choosePeopleTypeEnum office, const Record& someone);
    /// Calls recruits at the best inn that the cash allows when its recruits would research faster than the scholar,
    /// and takes on the ablest for the scholar's and the counselor's offices if they beat the holders.
    void seekAblerOfficers();
    /// Rests at the inn here if the journey has worn the caravan out.
    void restAfterTheRoad();
    /// Calls recruits at the inn of the home town unless someone is free for a post. Returns whether someone is.
    bool hireIfNeeded();
    /// In the person picker that is open.
    void pickSomeoneFree();
    /// Where the caravan stands, if the firm may and can afford to; every branch then gets a manager.
    void openBranchHere();
    /// Opens the window of a branch, from its city or from the list of branches. Returns whether it is open: messages
    /// can keep the list away.
    bool openBranch(const std::string& cityName);
    /// The firm's branches as a list, rather than on the map.
    void showBranchList();
    /// Clicks in a branch's window, which is then closed. A message that takes a button away ends the clicks.
    void clickThrough(const std::function<void()>& clicks);
    /// `manageBranch` where the caravan stands.
    void startControlHere();
    /// Starts control of each good that the city allows and rivals leave room for, and releases those whose market is
    /// full: their control stays and earns its commission, without the monthly upkeep.
    void manageBranch(const std::string& cityName);
    /// Once a month: every branch, and a price war.
    void manageBranches();
    /// Wages a price war on the good, in any branch, where it takes most from the rivals for its cost, once the firm
    /// has a counselor and no other strategy runs. The freed volume is the firm's to fill while the rivals are barred.
    void contestMarkets();
    /// Sends the envoy's aid to the branch cities that lack most contribution, one to a slot, while the cash allows.
    void aidBranches();
    /// Starts the next level of research when a point is there for it.
    void research();
    /// Why the game is not won yet: every need of the next title that is unmet.
    std::string shortfall() const;

    Player& player;
    Trader trader;
    /// Says how the game stands once a year.
    void reportYear();

    int lastDay;
    bool verbose;
    int reportedYear = 0;
    /// Says how the firm's officers and branches stand once a year.
    void reportFirmYear();
    int reportedFirmYear = 0;
    int priceWars = 0;
    int managedMonth = -1;
    /// The branch cities that the map cannot show for the envoy's aid.
    StringList beyondAid;
    /// The day from which another call for abler officers may be made.
    int nextSearch = 0;
};

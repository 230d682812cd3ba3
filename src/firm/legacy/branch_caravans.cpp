/*
 * Carries out the monthly pass over the firm's branches: commission, fame, market share, caravan
 * levels and chief status. checkFirmMonthly creates a Check, which visits the matching branches
 * and adds up the results; money, fame and a possible heirloom are handed out after the loop.
 * Within a visit, pay and market share are worked out before the caravan levels move, and the
 * notices depend on the share just stored. The rest of the file prices and applies branch
 * upgrades, which lift the caravans' level cap.
 */
#include "firm/legacy/branch_caravans.h"

#include "core/rules/caravan_data.h"
#include "core/rules/city_data.h"
#include "core/rules/list_tools.h"
#include "core/rules/rule_tables.h"
#include "core/services/city_node.h"
#include "core/services/dialogue.h"
#include "core/services/side_messages.h"
#include "core/state/records/branch.h"
#include "core/windows/window.h"
#include "engine/platform/random.h"
#include "family/rules/heirlooms.h"
#include "firm/legacy/branch_rates.h"
#include "firm/rules/branch_list.h"

#include <fmt/format.h>

using dataToolClass::findSelfFirmData;
using peopleWindowClass::addNewPeopleSay;
using returnFirmTeamIncomeClass::returnFirmTeamIncome;
using sideWindowClass::addNewSideMessage;

namespace checkFirmMonthlyClass {
namespace {

constexpr double wholeMarket = 100;
constexpr double chiefShare = 50;
constexpr int chiefBranchesPerHeirloom = 5;
/// A chance, in percent, that no roll can miss.
constexpr float certain = 101;

// The rate is a percentage, applied to each caravan and turned into a whole number one by one. At
// a rate of 25, two caravans that take 200 each bring 50 + 50 = 100.
int commissionOf(const std::string& cityName) {
    const float rate = returnFirmRateClass::returnYongjinRate(cityName);
    int commission = 0;
    for (const int level : findSelfFirmData(cityName).get(branch::team))
        commission += toInt(rate / 100 * static_cast<float>(returnFirmTeamIncome(level)));
    return commission;
}

bool earnsFame(const std::string& cityName) {
    // The percentage is scaled to hundredths to match the roll: a rate of 2.5 becomes 250 and wins
    // on rolls below 250. A rate of 0 never wins, as the comparison is strict.
    return returnFirmRateClass::returnShangyuRate(cityName) * 100 > static_cast<float>(engine::randomInt(0, 10000));
}

// Gives the share in percent with two decimals. Takings of 1 in a market of 3 give 10000 / 3,
// rounded to 3333, and so 33.33. Takings are limited to the market's scale, which caps the share
// at 100, and a scale of 0 gives 0 instead of a division by zero.
double marketShare(const std::string& cityName) {
    const int scale = GetCityData::MarketScaleByName(cityName);
    const int captured = std::min(scale, caravanTakings(findSelfFirmData(cityName)));
    return scale > 0 ? std::round(captured * wholeMarket * 100 / scale) / 100 : 0;
}

int levelCap(const Record& own) {
    return returnFirmTeamLvMaxClass::returnFirmTeamLvMax(own.get(branch::firmLv));
}

/// Tells the player once the branch's own level is all that holds its caravans back.
void noteCappedCaravans(const std::string& cityName, const Record& own) {
    // No notice is needed if the branch is already at the highest level its city allows, or if it
    // has the whole market and nothing left to gain.
    if (own.get(branch::firmLv) >= returnFirmMaxLvClass::returnFirmMaxLv(GetCityData::RankByName(cityName)) ||
        own.get(branch::rate) >= wholeMarket)
        return;
    // If the lowest caravan has reached the cap, they all have. Taking the minimum needs at least
    // one caravan, which visit ensures by returning early for an empty team.
    own.set(branch::lvAllMax, std::ranges::min(own.get(branch::team)) >= levelCap(own));
    if (!own.get(branch::lvAllMax))
        return;
    addNewSideMessage(trans(cityName) + " " + trans("商号商队等级达到上限"));
    // The city is listed once, however many times the notice is repeated.
    if (!listToolClass::listContainString(game().lvMaxFirmList, cityName))
        game().lvMaxFirmList.push_back(cityName);
}

void showChiefBadge(const std::string& cityName, bool chief) {
    const engine::Object badge = FindClass::CityNode(cityName)["Canvas/shouxiIcon"];
    SetSprite(badge, ReturnResource::letteredImage("icon/shouxiIcon"));
    badge.setShown(chief);
}

void announceChief(const std::string& cityName, const Record& own) {
    // The presence of the key is what counts, so each branch is announced only the first time it
    // becomes chief, even if it loses the position and regains it.
    if (own.has(branch::firstShouxi))
        return;
    own.set(branch::firstShouxi, true);
    addNewSideMessage(trans(cityName) + " " + trans("商号成为当地首席商号"));
    // Sets the flag for the whole game and reads its old value in one step, so the congratulation
    // appears for the very first chief branch only.
    if (std::exchange(game().firstShouxiFirm, true))
        return;
    addNewPeopleSay({"恭喜你拥有了第一家首席商号", "这是商业实力的有力证明，努力培养更多首席商号，可能会有意外的惊喜"});
    peopleWindowClass::openPeopleWindow();
}

void offerHeirloom(int chiefBranches) {
    // One heirloom is due for every 5 chief branches, by whole division: 4 give 0, 5 give 1 and 12
    // give 2. The number of heirlooms that exist is the upper limit.
    const int deserved =
        std::min(static_cast<int>(HeirloomWindowClass::HeirloomList.size()), chiefBranches / chiefBranchesPerHeirloom);
    // Comparing with the heirlooms already owned keeps a milestone from paying twice when the
    // number of chief branches falls and rises again. One choice is opened per call, even if more
    // are due.
    if (HeirloomWindowClass::calHeirloomNum() >= deserved)
        return;
    closeButtonClass::closeButtonFuncStatic();
    windowManagerClass::onlyOpenNewWindow(windowName::HeirloomSelectWindow);
    addNewPeopleSay(
        {fmt::format("{0} {1} {2}", trans("首席商号数量首次达到了"), chiefBranches, trans("家(商号)")),
         "各地的百姓为了感谢您为商业发展做的贡献，给您送来了一些宝贝，请<color=#986A4F>任选一件吧</color>"});
    peopleWindowClass::openPeopleWindow();
}

/// One pass over the branches, and what it has added up.
struct Check {
    // Set when the target is "all". It also decides how caravans grow: by chance on a full pass,
    // with certainty for a named city.
    bool everyCity;
    bool plus;
    // Holds back level steps, payments and the heirloom offer. Shares, badges and chief status are
    // still updated.
    bool onlyUpdateDisplay;
    int branches = 0;
    int chiefBranches = 0;
    int commission = 0;
    int fame = 0;

    void visit(const std::string& cityName) {
        // Counted before the early return, so a branch without caravans is still included in the
        // number of branches.
        ++branches;
        const Record own = findSelfFirmData(cityName);
        if (own.get(branch::team).empty())
            return;
        if (earnsFame(cityName))
            ++fame;
        // The month is paid at the levels with which it began.
        commission += commissionOf(cityName);
        // Stored before the levels change, because noteCappedCaravans and the chief test below
        // read it. A caravan's rise therefore affects the share only on a later pass.
        own.set(branch::rate, marketShare(cityName));
        // On a full pass each caravan rolls against the city's growth rate. For a single city the
        // chance is 101, so every caravan below the cap gains one level.
        if (!plus)
            lowerCaravans(own);
        else if (raiseCaravans(own, everyCity ? returnFirmRateClass::returnChengzhangRate(cityName) : certain))
            noteCappedCaravans(cityName, own);

        // The share must exceed half the market: 50 is not enough, 50.01 is.
        const bool chief = own.get(branch::rate) > chiefShare;
        showChiefBadge(cityName, chief);
        if (chief) {
            ++chiefBranches;
            announceChief(cityName, own);
        }
    }

    /// Whether any of them rose.
    bool raiseCaravans(const Record& own, float chance) const {
        const int cap = levelCap(own);
        bool raised = false;
        for (int& level : own.edit(branch::team)) {
            // A level above the cap is pulled down to it, even on a display pass. This does not
            // count as a rise, so it cannot set off the cap notice by itself.
            if (level >= cap) {
                level = cap;
            } else if (!onlyUpdateDisplay && chance > engine::randomFloat(0, 100)) {
                ++level;
                raised = true;
            }
        }
        return raised;
    }

    // Each caravan loses one level and stops at 0.
    void lowerCaravans(const Record& own) const {
        for (int& level : own.edit(branch::team))
            if (!onlyUpdateDisplay && level > 0)
                --level;
    }

    // Each total is paid in one sum with one message, and a total of 0 brings no message.
    void payOut() const {
        if (commission > 0) {
            toolClass::addMoney(commission, moneyType::ShanghaoYongJin);
            addNewSideMessage(trans("获得总佣金") + " " + toolClass::returnShortMoney(commission));
        }
        if (fame > 0) {
            fameClass::changeFame(fame);
            addNewSideMessage(fmt::format("{0} {1} {2}", trans("商号增加"), fame, trans("商誉")));
        }
    }
};

} // namespace

void checkFirmMonthly(std::string_view targetCity, bool plus, bool onlyUpdateDisplay) {
    // The counters start at 0 through their default values.
    Check check{targetCity == "all", plus, onlyUpdateDisplay};
    for (const Record& place : ShanghaoListWindowClass::branchCities())
        if (const std::string cityName = GetCityData::CityName(place); check.everyCity || cityName == targetCity)
            check.visit(cityName);
    if (check.commission > 0)
        game().totalYongjin = check.commission;
    // On a display pass the amounts are added up but not paid.
    if (!onlyUpdateDisplay)
        check.payOut();
    game().setUpFirmCount = check.branches;
    game().chiefFirmCount = check.chiefBranches;
    if (!onlyUpdateDisplay)
        offerHeirloom(check.chiefBranches);
}

// Recalculates the commission from the current levels without paying it or rolling any dice. The
// stored total is reset first, so repeated calls do not pile up.
int calTotalYongjin() {
    game().totalYongjin = 0;
    for (const Record& place : ShanghaoListWindowClass::branchCities())
        game().totalYongjin += commissionOf(GetCityData::CityName(place));
    return game().totalYongjin;
}

// The full takings before any commission rate is applied; a branch without caravans gives 0.
int caravanTakings(const Record& selfFirmData) {
    int takings = 0;
    for (const int level : selfFirmData.get(branch::team))
        takings += returnFirmTeamIncome(level);
    return takings;
}

} // namespace checkFirmMonthlyClass

namespace upgradeFirmWindowClass {

// The price covers the way from the branch's current level to the requested one, so it changes as
// soon as the level does.
UpgradePrice priceOfLevel(std::string_view cityName, int level) {
    const int current = findSelfFirmData(cityName).get(branch::firmLv);
    const std::string rank = GetCityData::RankByName(cityName);
    return {upgradeCostClass::returnFirmUpgradeTotalCost(current, level, rank),
            upgradeCostClass::returnFirmUpgradeTotalFame(current, level, rank)};
}

void upgradeBranch(std::string_view cityName, int level) {
    // Worked out before the new level is stored; afterwards the current and the requested level
    // would be the same.
    const UpgradePrice price = priceOfLevel(cityName, level);
    toolClass::addMoney(-price.money, moneyType::createShanghao);
    fameClass::changeFame(-price.fame);
    // The cap depends on the branch's level, so the mark for capped caravans no longer holds.
    // Removing the city from the list as well lets it be entered again once the caravans reach the
    // new cap.
    findSelfFirmData(cityName).set(branch::firmLv, level).set(branch::lvAllMax, false);
    std::erase(game().lvMaxFirmList, cityName);
}

} // namespace upgradeFirmWindowClass

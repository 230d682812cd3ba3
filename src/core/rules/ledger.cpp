/*
 * Books every change of cash and deals with debt. addMoney changes the cash first, marks the
 * header, then has sortMoneyType find the category's account, raise this year's figure and any
 * asset stock, and announce asset milestones. Only then does it test for debt, so the books
 * already hold the payment that caused it. Accounts and stocks are pointers to members of
 * GameData, which lets one table serve all categories. At the year's end changeZhangbenYear moves
 * the figures back one year.
 */
#include "core/rules/ledger.h"

#include "core/rules/chronicle.h"
#include "core/rules/header.h"
#include "core/rules/notices.h"
#include "core/rules/staff_leaving.h"
#include "core/rules/vehicle_values.h"
#include "core/services/texts.h"
#include "core/state/enum_names.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/person.h"
#include "core/state/session.h"
#include "engine/platform/log.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

using moneyClass::Account;
using Figure = int GameData::*;

constexpr Account sales{&GameData::sellIncomeYear, &GameData::sellIncomeLastYear, false};
constexpr Account taskRewards{&GameData::renwuIncomeYear, &GameData::renwuIncomeLastYear, false};
constexpr Account commission{&GameData::yongjinIncomeYear, &GameData::yongjinIncomeLastYear, false};
constexpr Account awards{&GameData::awardIncomeYear, &GameData::awardIncomeLastYear, false};
constexpr Account work{&GameData::dagongIncomeYear, &GameData::dagongIncomeLastYear, false};
constexpr Account otherIncome{&GameData::otherIncomeYear, &GameData::otherIncomeLastYear, false};
constexpr Account purchases{&GameData::buyCostYear, &GameData::buyCostLastYear, true};
constexpr Account vehicles{&GameData::ZaijuCostYear, &GameData::ZaijuCostLastYear, true};
constexpr Account wages{&GameData::staffCostYear, &GameData::staffCostLastYear, true};
constexpr Account aid{&GameData::YuanzhuCostYear, &GameData::YuanzhuCostLastYear, true};
constexpr Account firm{&GameData::ShanghaoCostYear, &GameData::ShanghaoCostLastYear, true};
constexpr Account otherCosts{&GameData::otherCostYear, &GameData::otherCostLastYear, true};

/// Where a category is booked. One that is not listed is another cost.
struct Booking {
    moneyType type;
    Account account;
    /// What the spending builds up, if anything.
    Figure stock = nullptr;
};

// A stock moves against the cash: buying goods for 500 changes the cash by -500, and raises both
// buyCostYear and goodAsset by 500.
constexpr Booking bookings[]{
    {moneyType::buyGood, purchases, &GameData::goodAsset},
    {moneyType::sellGood, sales},
    {moneyType::renwu, taskRewards},
    {moneyType::award, awards},
    {moneyType::daGong, work},
    {moneyType::buildHouse, otherCosts, &GameData::houseAsset},
    {moneyType::createShanghao, firm, &GameData::firmAsset},
    {moneyType::investCity, otherCosts, &GameData::gongxian},
    {moneyType::salary, wages},
    {moneyType::returnPingJin, otherIncome},
    {moneyType::ShanghaoYongJin, commission},
    {moneyType::lixi, otherIncome},
    {moneyType::RandomIncome, otherIncome},
    {moneyType::donate, otherCosts, &GameData::gongxian},
    {moneyType::BuyZaiju, vehicles},
    {moneyType::sellZaiju, otherIncome},
    {moneyType::XiuliZaiju, vehicles},
    {moneyType::UpgradeZaiju, vehicles},
    {moneyType::ZhangkongCost, firm},
    {moneyType::YanxueCost, firm},
    {moneyType::TansuoIncome, otherIncome},
    {moneyType::ShanghaoWeihu, firm},
    {moneyType::Yuanzhu, aid},
};

// Ascending, so that one large gain announces several milestones in order. Announced values are
// stored and compared for equality, so a milestone that is changed here counts as new in a game
// that has recorded the old one.
constexpr std::array assetMilestones{5e4f, 1e5f, 3e5f, 5e5f, 1e6f, 5e6f, 1e7f, 3e7f, 5e7f, 1e8f, 3e8f, 5e8f, 1e9f};
constexpr int rescueMoney = 20'000;

Booking bookingOf(moneyType type) {
    const auto* listed = std::ranges::find(bookings, type, &Booking::type);
    return listed == std::end(bookings) ? Booking{type, otherCosts} : *listed;
}

// The sum is made in 64 bits, so it cannot overflow before toInt narrows it.
void raise(Figure figure, std::int64_t amount) {
    game().*figure = toInt(game().*figure + amount);
}

// Each milestone is announced once, even if the assets fall below it and climb back, because its
// value stays in FirstAssetsRecord.
void announceMilestones() {
    const float total = moneyClass::returnTotalAsset();
    FloatList& announced = game().FirstAssetsRecord;
    for (const float milestone : assetMilestones) {
        if (total < milestone || std::ranges::find(announced, milestone) != announced.end())
            continue;
        announced.push_back(milestone);
        const std::string message =
            trans("家族资产首次突破{Value}文！", {{"Value", toolClass::returnShortMoney(milestone)}});
        peopleToolClass::addDashiji(message);
        notices::sideMessage(message);
    }
}

// Costs are stored positive, so wages of -300 raise staffCostYear by 300, and a positive change in
// a cost category lowers that cost. 64 bits keep the negation from overflowing.
void sortMoneyType(float moneyChange, moneyType type) {
    const std::int64_t change = toInt(moneyChange);
    const auto [_, account, stock] = bookingOf(type);
    raise(account.thisYear, account.isCost ? -change : change);
    if (stock)
        raise(stock, -change);
    // Turnover counts both directions: buying for 200 and selling for 300 adds 500.
    if (type == moneyType::buyGood || type == moneyType::sellGood)
        raise(&GameData::totalTransMoney, std::abs(change));
    // Logs what lands in the other costs: categories that are not listed, and also investCity and
    // donate, which are listed there. buildHouse is exempt.
    if (account.thisYear == otherCosts.thisYear && type != moneyType::buildHouse)
        engine::logInfo(fmt::format("{0}归类为了其他支出", enumName(type)));

    // Must follow the stock's change. Otherwise a purchase would be judged with the cash gone and
    // the goods not yet counted.
    announceMilestones();
    UIClass::RefreshTotalAssest();
}

// The flag is set before addMoney is called again, or a debt deeper than the rescue would bring
// rescue after rescue. With 1,000 in cash, a payment of 30,000 leaves -29,000; the rescue lifts it
// to -9,000, and the inner addMoney, seeing the flag, sends the staff away and stops the
// education.
void rescueFromDebt() {
    game().moneyProtectUse = true;
    toolClass::addMoney(rescueMoney, moneyType::award);
    notices::queueSpeech({
        "欧不......<color=#986A4F>你破产了</color>，银两完全不够了",
        "破产常见于没有留意<color=#986A4F>商队的每日成本</color>，导致银两不足以维持商队造成的",
        "多留意一下<color=#986A4F>右上角的盈亏预估</color>，合理规划经商路线吧",
        "我这还有一点盘缠给你<color=#986A4F>东山再起</color>，请注意不要再破产了哦",
    });
    notices::queueAlert("获得神秘女子资助的20000两");
    notices::afterDialogue(AfterDialogue::openAlerts);
    notices::showDialogue();
}

void loseStaff() {
    if (game().staffData.empty())
        return;
    // Runs over a copy of the list, so that the loop stays valid if dismissing someone changes
    // staffData.
    for (const Record& employee : RecordList(game().staffData))
        dataToolClass::dismissEmployee(employee);
    notices::sideMessage(trans("支付不起工钱雇工们都离开了"));
    dailyCostClass::recountMonthlyBalance();
}

void stopEducation() {
    if (game().eduListID.empty())
        return;
    game().eduListID.clear();
    notices::sideMessage(trans("支付不起工钱，孩子们的教育都停止了"));
}

} // namespace

const std::array<Account, 12> moneyClass::accounts{sales,     taskRewards, commission, awards, work, otherIncome,
                                                   purchases, vehicles,    wages,      aid,    firm, otherCosts};

void toolClass::addMoney(float moneyChange, moneyType type) {
    game().money += moneyChange;
    UIClass::RefreshUITopRight();
    sortMoneyType(moneyChange, type);
    if (game().money < 0) {
        // Returns without the promotion event below, because the addMoney inside the rescue has
        // already queued it. A balance of exactly 0 is not a debt.
        if (!game().moneyProtectUse)
            return rescueFromDebt();
        loseStaff();
        stopEducation();
    }
    session().events.emplace_back(event::PromotionMayBeDue{});
}

// A float holds every whole number only up to 16,777,216, so larger totals may be rounded.
float moneyClass::returnTotalAsset() {
    float total = game().money;
    for (const int asset :
         {game().goodAsset, game().houseAsset, game().firmAsset, YizhanSubWindowClass::AllZaijuValueAsset()})
        total += static_cast<float>(asset);
    return total;
}

// Call it once a year: a second call straight away would overwrite last year's figures with zeros
// and record the closing assets twice.
void moneyClass::changeZhangbenYear() {
    for (const Account& account : accounts)
        game().*account.lastYear = std::exchange(game().*account.thisYear, 0);
    game().pastYearAssest.push_back(toInt(returnTotalAsset()));
}

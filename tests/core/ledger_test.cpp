/*
 * Checks how money changes are booked, announced and printed, and what a debt brings. All changes
 * go through addMoney, which updates the balance, the yearly figures of the given category, the
 * milestones, and the rescue or penalty once the balance falls below zero. Dialogue and alerts are
 * only queued in the session, so the tests count them there without opening a window.
 */
#include "core/rules/ledger.h"

#include "core/services/alerts.h"
#include "core/services/dialogue.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "core/state/records/treasure.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "support/game_test.h"

#include <limits>

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using toolClass::addMoney;

class Ledger : public GameTest {
protected:
    // The expected balances below all start from these 1000 coins.
    Ledger() { game().money = 1000; }

    /// The guard holds a treasure.
    static void employAndEnrol() {
        // Three places must agree on the guard: the staff record with its treasure, HuweiID, and
        // the treasure's PeopleID. The penalty for a debt has to clear them together, or a
        // treasure would belong to someone who has left.
        for (const int id : {7, 8})
            game().staffData.emplace_back().set(person::ID, id).set(person::state, "free");
        game().staffData.front().set(person::state, "Huwei").set(person::Baowu, {"Suanpan"});
        game().HuweiID = 7;
        game().BaowuData.push_back(
            Record().set(treasure::ID, 1).set(treasure::Name, "Suanpan").set(treasure::PeopleID, 7));
        game().eduListID[3] = 1;
    }
};

TEST_F(Ledger, BooksTheWholeCoinsOfAChangeUnderItsCategory) {
    // The balance loses the full 250.9, while the books take 250.
    addMoney(-250.9f, moneyType::buyGood);
    addMoney(400, moneyType::sellGood);
    addMoney(-100, moneyType::buildHouse);
    addMoney(30, moneyType::save);

    EXPECT_FLOAT_EQ(game().money, 1079.1f);
    EXPECT_EQ(game().buyCostYear, 250);
    EXPECT_EQ(game().goodAsset, 250);
    EXPECT_EQ(game().sellIncomeYear, 400);
    // Purchases and sales both add to the turnover: 250 + 400.
    EXPECT_EQ(game().totalTransMoney, 650);
    EXPECT_EQ(game().houseAsset, 100);
    // Building costs 100 and the 30 booked as savings count against it, which leaves 70.
    EXPECT_EQ(game().otherCostYear, 70);
}

TEST_F(Ledger, FiguresStopAtTheEndOfTheirRange) {
    // A single one of these sums already exceeds the range of an int, so the figures must stop at
    // its maximum and not wrap around. The balance is a float and goes on growing.
    addMoney(5e9f, moneyType::sellGood);
    addMoney(5e9f, moneyType::sellGood);
    // Closing the year moves its income to last year's figure, starts the new one at 0 and adds an
    // entry to the yearly assets.
    moneyClass::changeZhangbenYear();

    constexpr int most = std::numeric_limits<int>::max();
    // At this size neighbouring floats are 1024 apart, so the 1000 starting coins vanish within
    // the comparison's tolerance.
    EXPECT_FLOAT_EQ(game().money, 1e10f);
    EXPECT_EQ(game().totalTransMoney, most);
    EXPECT_EQ(game().sellIncomeLastYear, most);
    EXPECT_EQ(game().sellIncomeYear, 0);
    EXPECT_THAT(game().pastYearAssest, ElementsAre(most));
}

TEST_F(Ledger, EachMilestoneIsAnnouncedOnce) {
    // 121,000 passes two milestones in one step. The balance then drops to 21,000 and climbs back
    // to 121,000, which must not announce them again.
    addMoney(120'000, moneyType::award);
    addMoney(-100'000, moneyType::treat);
    addMoney(100'000, moneyType::award);
    EXPECT_THAT(game().familyDashijiRecord, ElementsAre(EndsWith("50000文！"), EndsWith("10万文！")));
    EXPECT_EQ(game().sideWindowListNew.size(), 2);
}

TEST_F(Ledger, TheFirstDebtIsForgivenAndTheSecondCostsStaffAndSchooling) {
    employAndEnrol();
    addMoney(-1200, moneyType::salary);
    // 1000 - 1200 = -200, and the rescue adds 20,000. Staff and schooling stay untouched this
    // time.
    EXPECT_EQ(game().money, 19'800);
    EXPECT_EQ(game().staffData.size(), 2);
    EXPECT_EQ(session().notices.peopleWindow.sayList.size(), 4);
    EXPECT_EQ(session().notices.alertWindow.alertList.size(), 1);

    // Brings the balance to -200 again. The rescue has been used, so the debt stands and its
    // consequences follow.
    addMoney(-20'000, moneyType::salary);
    EXPECT_EQ(game().money, -200);
    EXPECT_TRUE(game().staffData.empty());
    EXPECT_EQ(game().HuweiID, 0);
    EXPECT_EQ(game().BaowuData.front().get(treasure::PeopleID), 0);
    EXPECT_TRUE(game().eduListID.empty());
}

TEST_F(Ledger, ADebtBeyondTheRescueHasItsConsequencesAtOnce) {
    employAndEnrol();
    addMoney(-30'000, moneyType::KezhanSleep);
    // The rescue's 20,000 only lifts -29,000 to -9000, so the first debt is punished as well.
    EXPECT_EQ(game().money, -9000);
    EXPECT_TRUE(game().staffData.empty());
    EXPECT_EQ(session().notices.peopleWindow.afterPeopleSay, AfterDialogue::openAlerts);
}

TEST_F(Ledger, ShortAmountsAreCutOffNotRounded) {
    struct Case {
        std::int64_t amount;
        const char* chinese;
        const char* english;
    };
    // Digits past the first decimal are dropped, and a decimal of 0 is not shown: 100,999 is
    // 10.0999万 and prints as 10万. Chinese shortens from 100,000 on, English already from 1000.
    // Negative amounts are cut towards zero.
    for (const auto& [amount, chinese, english] : {Case{-999, "-999", "-999"},
                                                   {1'099, "1099", "1K"},
                                                   {99'999, "99999", "99.9K"},
                                                   {100'999, "10万", "100.9K"},
                                                   {-123'456, "-12.3万", "-123.4K"},
                                                   {109'999'999, "1亿", "109.9M"},
                                                   {12'345'678'901, "123.4亿", "12.3B"}}) {
        // The formatter reads the language at each call, so it is switched right before each
        // check.
        CoverClass::sysData.language = "CN";
        EXPECT_EQ(toolClass::returnShortMoney(amount), chinese);
        CoverClass::sysData.language = "EN";
        EXPECT_EQ(toolClass::returnShortMoney(amount), english);
    }
}

} // namespace

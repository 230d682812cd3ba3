/*
 * Decides when robbers stop the caravan and settles what follows. The check made on each running
 * frame weighs guard strength against the attention the cargo draws, and starts the dialogue that
 * leads to the robbery. The player's answer then ends in a ransom, a share of the goods, or a
 * fight whose outcome is rolled against a percentage. The functions change the money and cargo
 * themselves and return the text to show.
 */
#include "travel/rules/robbery.h"

#include "core/rules/caravan_cargo.h"
#include "core/rules/goods_tiers.h"
#include "core/rules/ledger.h"
#include "core/rules/notices.h"
#include "core/rules/random_picks.h"
#include "core/rules/world_tables.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/cargo.h"
#include "core/state/session.h"
#include "people/rules/team_posts.h"
#include "travel/rules/cargo_room.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int framesBeforeFirstRobbery = 120;
// Counting from -800 back up to 120 puts at least 920 checks between two robberies, against 120
// before the first.
constexpr int loopTimesAfterRobbery = -800;
/// The ransom is one in this many coins of what the cargo cost.
constexpr int ransomDivisor = 4;
/// A lost fight costs one in this many units.
constexpr int defeatDivisor = 2;
/// Giving in costs one in this many units.
constexpr int surrenderDivisor = 4;
constexpr int basePurse = 500;
constexpr int pursePerTitle = 250;

/// What beaten robbers leave behind.
struct Loot {
    // Both ends can come up, since the roll adds 1 to `most`.
    int fewest;
    int most;
    int goodsTier;
};
constexpr std::array<Loot, 8> lootByTitle{
    {{2, 4, 0}, {2, 5, 0}, {3, 7, 1}, {4, 8, 1}, {5, 9, 1}, {6, 11, 2}, {8, 13, 2}, {10, 15, 3}}};

} // namespace

namespace robberClass {

float calJiefeiFocus() {
    const auto value = static_cast<float>(goodMenuWindowClass::calTotalGoodValue());
    // The two terms add up to a 4000th of the value: cargo that cost 40000 gives 8 + 2 = 10.
    return MathClass::FloatPointNums(value / 5000 + value * 0.5f / 10000, 1);
}

void robberCheck() {
    if (game().title < 0)
        return;
    int& loopTimes = session().run.robberLoopTimes;
    loopTimes = saturatingAdd(loopTimes, 1);
    // Guards that equal the attention are enough to keep robbers away. The counter goes on rising
    // meanwhile, so once past the threshold a robbery can start on the first check where the
    // guards fall short.
    if (loopTimes < framesBeforeFirstRobbery || TeamPositionClass::ReturnHuweiLi() >= calJiefeiFocus())
        return;
    loopTimes = loopTimesAfterRobbery;
    notices::queueSpeech("此路是我开，此树是我栽*n要想从这过，留下买路财", speaker::robber, "应对");
    notices::afterDialogue(AfterDialogue::robbery);
    notices::showDialogue();
}

} // namespace robberClass

namespace robWindowClass {

int returnRobWinRate() {
    // Against no attention the quotient is infinite, or not a number if there is no guard either: 100 and 0.
    return std::min(toInt(TeamPositionClass::ReturnHuweiLi() / robberClass::calJiefeiFocus() * 100), 100);
}

int ransom() {
    int total = 0;
    // Each lot is divided and rounded down by itself: two lots of 3 units at 5 give 3 + 3 = 6,
    // where a quarter of the sum would give 7. The saturating steps hold a huge cargo at the
    // integer limit instead of letting it overflow.
    for (const Record& lot : game().playerGoodsData)
        total = saturatingAdd(total,
                              saturatingMultiply(lot.get(cargo::goodCount), lot.get(cargo::goodCost)) / ransomDivisor);
    return total;
}

Checked<RansomQuote> checkRansom(int robMoney) {
    if (game().money < static_cast<float>(robMoney))
        return Refusal{"银两不足"};
    return RansomQuote{robMoney};
}

Checked<std::string> payRansom(int robMoney) {
    const Checked<RansomQuote> quote = checkRansom(robMoney);
    if (!quote)
        return quote.refusal();
    // The amount charged is the one passed in; it is not reckoned again from the cargo.
    toolClass::addMoney(-quote->money, moneyType::beRobed);
    return std::string("花钱消灾后，劫匪离去了");
}

std::string giveGoods() {
    calHandOverGoods(surrenderDivisor);
    return "主动交出一部分商品后，劫匪离去了";
}

void calHandOverGoods(int handOverNum) {
    // The division rounds down, so 10 units at one in 4 cost 2, and 3 units would cost none but
    // for the minimum of 1. `handOverNum` must not be 0.
    dataToolClass::lostSomeGoods(std::max(dataToolClass::returnTeamGoodCount() / handOverNum, 1));
}

} // namespace robWindowClass

namespace battleingWindowClass {

std::vector<std::string> settleFight(int winRate) {
    // The roll runs from 0 to 99, so a rate of 75 wins on 75 of the 100 values, 100 always wins
    // and 0 never does.
    if (engine::randomInt(0, 100) < winRate) {
        std::vector<std::string> told{"一番厮杀后，劫匪抱头鼠窜"};
        std::ranges::move(BeatRobberAward(), std::back_inserter(told));
        return told;
    }
    robWindowClass::calHandOverGoods(defeatDivisor);
    return {"你不敌劫匪，商品被抢走了一半"};
}

std::vector<std::string> BeatRobberAward() {
    const int purse = basePurse + pursePerTitle * game().title;
    // Titles past the end of the table use its last row.
    const Loot& loot = lootByTitle[std::min(static_cast<std::size_t>(game().title), lootByTitle.size() - 1)];
    const int count = engine::randomInt(loot.fewest, loot.most + 1);
    const std::string good = randomElement(GeneraRenwuClass2_0::GoodGongXianLevel(loot.goodsTier));
    const int weight = staticData::goodsBaseWeight(good);
    // The free load is read before the goods are added. With 7 units of weight 20 and 90 of load
    // left, 4 are kept and 3 sold. Goods that weigh less than 1 skip the division and are all
    // sold.
    const int kept = weight >= 1 ? std::min(count, goodMenuWindowClass::CalRestLoad() / weight) : 0;
    const int takings = (count - kept) * staticData::goodsBaseValue(good);

    toolClass::addMoney(purse, moneyType::RandomIncome);
    dataToolClass::changePlayerGoodsOnly(good, kept);
    if (takings > 0)
        toolClass::addMoney(takings, moneyType::RandomIncome);

    // The first message names the full count found, and the second, if there is one, tells how
    // many of those were sold.
    std::vector<std::string> told{
        trans("获得了劫匪留下的铜钱{Money}文和{Count}{GoodName}",
              {{"Money", toolClass::returnShortMoney(purse)}, {"Count", count}, {"GoodName", trans(good)}})};
    if (takings > 0)
        told.push_back(
            trans("由于商队没有多余的空间，将装不下的{Count}{GoodName}原地售卖，获得了{OverWeightGoodValue}文钱",
                  {{"Count", count - kept},
                   {"GoodName", trans(good)},
                   {"OverWeightGoodValue", toolClass::returnShortMoney(takings)}}));
    return told;
}

} // namespace battleingWindowClass

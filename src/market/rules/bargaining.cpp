/*
 * Decides when haggling is offered, turns the marker's position into a percentage and settles the
 * deal with it. `checkBargain` works out all three zones' offers, and `settleBargain` calls it
 * again to pick the one that was won. That percentage then travels in the deal's `priceOff` to the
 * market's ordinary finishing functions, which book it.
 */
#include "market/rules/bargaining.h"

#include "core/rules/notices.h"
#include "core/state/game_data.h"
#include "engine/platform/random.h"
#include "market/rules/deals.h"
#include "people/rules/team_posts.h"

#include <cmath>

namespace BargainWindowClass {

bool isBargain() {
    constexpr float offerPercent = 5;
    constexpr int longestDrySpell = 100;
    if (game().KuaijiID == 0)
        return false;
    const bool lucky = engine::randomFloat(0, 100) < offerPercent;
    // Each miss adds one to the counter and an offer resets it. Counting from 0, 101 misses bring
    // it to 101, so the next call is certain to offer.
    const bool offered = lucky || game().kanjiaProtectTimes > longestDrySpell;
    game().kanjiaProtectTimes = offered ? 0 : game().kanjiaProtectTimes + 1;
    return offered;
}

Zone zoneAt(float x) {
    // With the present widths, up to 40 either side is green and up to 140 is yellow. `width1` is
    // not consulted, so everything farther out is red.
    if (std::abs(x) <= width3 / 2)
        return Zone::green;
    return std::abs(x) <= width2 / 2 ? Zone::yellow : Zone::red;
}

float percentOf(Zone zone) {
    if (zone == Zone::red)
        return 0;
    const float multiple = zone == Zone::green ? 3 : 2;
    return MathClass::FloatPointNums(multiple * TeamPositionClass::ReturnYijiaLi(), 2);
}

int quotedTotal(const BargainArgs& bargain, float percent) {
    const int listed = bargain.OriginTotalCost();
    if (bargain.buyMode)
        return shichangBuyWindowClass::paidFor(listed, percent);
    // Must stay the same sum as in `checkSell`, or the total shown would differ from the income
    // booked. 200 listed at 6 percent gives 212; a purchase would give 188.
    return wholeCoins((percent + 100) / 100 * static_cast<float>(listed));
}

BargainQuote checkBargain(const BargainArgs& bargain) {
    BargainQuote quote;
    for (const Zone zone : {Zone::red, Zone::yellow, Zone::green}) {
        const auto index = static_cast<std::size_t>(zone);
        quote.percent[index] = percentOf(zone);
        // The red zone keeps the listed total.
        quote.total[index] = zone == Zone::red ? bargain.OriginTotalCost() : quotedTotal(bargain, quote.percent[index]);
    }
    return quote;
}

namespace {

void answer(std::string_view line, bool best) {
    notices::queueSpeech(line, speaker::shopkeeper);
    if (best)
        ++game().bargainSuccessTimes;
}

} // namespace

void settleBargain(const BargainArgs& bargain, Zone zone) {
    const BargainQuote quote = checkBargain(bargain);
    const float percent = quote.percent[static_cast<std::size_t>(zone)];
    // Equal offers count as the best one that they equal.
    const bool won = percent == quote.percent[1] || percent == quote.percent[2];
    const bool best = percent == quote.percent[2];
    Deal agreed = bargain.deal;
    // Replaces the standing rate instead of adding to it, so a red zone leaves no percentage at
    // all.
    agreed.priceOff = percent;
    if (bargain.buyMode) {
        answer(won ? "好吧，说不过你，这些东西就便宜点卖给你吧。"
                   : "这样可是没法说服我的哦，这些东西我给不了额外的折扣。",
               best);
        shichangBuyWindowClass::FinishBuyFunc(bargain.city, agreed);
    } else {
        shichangSellWindowClass::FinishSellFunc(bargain.city, agreed, bargain.unitCost);
        answer(won ? "好吧，说不过你，这些东西我就加点钱收购了。"
                   : "这样可是没法说服我的哦，这些东西我就按市面价格收购了。",
               best);
    }
    // Comes last, once the shopkeeper's line has been queued on either path.
    notices::showDialogue();
}

} // namespace BargainWindowClass

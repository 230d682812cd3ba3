#include "market/rules/bargaining.h"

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
    const bool offered = lucky || game().kanjiaProtectTimes > longestDrySpell;
    game().kanjiaProtectTimes = offered ? 0 : game().kanjiaProtectTimes + 1;
    return offered;
}

Zone zoneAt(float x) {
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

int quotedTotal(float percent) {
    if (game().buyOrSellLast == "buy")
        return shichangBuyWindowClass::paidFor(OriginTotalCost, percent);
    return wholeCoins((percent + 100) / 100 * static_cast<float>(OriginTotalCost));
}

} // namespace BargainWindowClass

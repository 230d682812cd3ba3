/*
 * Places the player in Hangzhou during a festival and goes through the market's buying, selling
 * and bargaining windows. visitHangzhou writes the whole situation and enters the market as its
 * last act, and clicking continues from there with a list of controls. An entry that wants a bare
 * market calls enterMarket directly.
 */
#include "core/rules/festival_goods.h"
#include "core/state/session.h"
#include "market/rules/cargo.h"
#include "play/window_tour.h"
#include "support/carts.h"
#include "support/market_visit.h"
#include "travel/rules/journey.h"
#include "travel/rules/routes.h"

namespace {

void visitHangzhou(Player& player) {
    game().playerInCity = "hangzhou";
    // Puts the caravan on the city's own node, in step with playerInCity above.
    playerMoveClass::placeCaravan(nodePosition("hangzhou"));
    dataToolClass::findCityData("hangzhou").set(city::GongXian, 60);
    giveCart("Niu");
    giveCart("Niu");
    game().money = 86'400;
    // The lists overlap on purpose of contrast: daogu is unlocked and a festival good, chengzi is
    // unlocked only, while xiaomai and mianhua are festival goods only.
    game().unlockGoodsList = {"daogu", "chengzi"};
    game().currentHoliday = "fengshoujie";
    game().holidayLast = 6;
    session().clock.holidayGoods = {"daogu", "xiaomai", "mianhua"};
    dataToolClass::changePlayerGoodsData("putao", 3, 672);
    dataToolClass::changePlayerGoodsData("daogu", 2, 486);
    dataToolClass::changePlayerGoodsOnly("qiannianbingjing", 1);
    // Stays last, so the market opens on the carts, money, festival and cargo set above.
    enterMarket(player);
}

/// A visit to the market that goes on with these clicks.
std::function<void(Player&)> clicking(std::vector<std::string> controls, bool withOffer = false) {
    return [=](Player& player) {
        // The offer is brought before the visit, because visitHangzhou ends inside the market and
        // the offer has to be there by then.
        if (withOffer)
            bringBargainOffer();
        visitHangzhou(player);
        for (const std::string& control : controls)
            player.click(control);
    };
}

const Tour tour{"market_trade",
                {
                    {"shichangBuyWindow", visitHangzhou},
                    {"shichangBuyWindow",
                     [](Player& player) {
                         visitHangzhou(player);
                         player.hover("holidayBg");
                     },
                     "festival"},
                    {"buyWindow", clicking({"buyLine[1]/buyButton", "plusButton"})},
                    {"buyAllowWindow", clicking({"buyAllowButton"})},
                    {"shichangSellWindow", clicking({"sellTab"})},
                    {"shichangSellWindow",
                     [](Player& player) {
                         // Without visitHangzhou no cargo is added, which leaves the selling tab
                         // with nothing to list.
                         enterMarket(player);
                         player.click("sellTab");
                     },
                     "empty"},
                    {"sellWindow", clicking({"sellTab", "sellLine[0]/sellButton", "plusButton"})},
                    {"comfirmBargainWindow", clicking({"buyLine[0]/buyAllButton"}, true)},
                    {"BargainWindow", clicking({"buyLine[0]/buyAllButton", "OKButton"}, true)},
                    {"earnMoneyWindow", clicking({"earnMoney"})},
                }};

} // namespace

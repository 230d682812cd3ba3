/*
 * Lists the cargo with its price in this city and sells it by the unit or by the lot. Both ways
 * meet in sell(), which passes the deal to agree() of MarketWindow; on completion that calls back
 * to book() here. A lot handed in for a task goes through handIn() instead, which books it without
 * the window.
 */
#include "market/windows/sell_window.h"

#include "core/services/pointers.h"
#include "core/state/records/cargo.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "market/rules/bargaining.h"
#include "market/rules/cargo.h"
#include "market/rules/selling_price.h"
#include "market/windows/good_icon.h"
#include "market/windows/market_window.h"
#include "people/rules/team_posts.h"

#include <fmt/format.h>

namespace shichangSellWindowClass {
namespace {

using engine::Object;

constexpr AmountWording wording{"要出售的{GoodName}数量", "获得银两", "减少载重"};

/// A loss is green and a gain brown. Goods that came free have no percentage.
std::string profitText(int price, int cost) {
    if (cost == 0)
        return "(--)";
    // Goods that cost 100 show (+50%) in brown at a price of 150 and (-25%) in green at 75. An
    // even price counts with the gains and shows (+0%).
    const int percent = toInt(static_cast<float>(price - cost) / static_cast<float>(cost) * 100);
    return colored(fmt::format("({0:+}%)", percent), percent < 0 ? "green" : "brown");
}

/// The market's second tab: the cargo, with what it fetches here.
class Window : public MarketWindow {
public:
    void openShichangBuyWindow() { switchTo("shichangBuyWindow"); }
    void openEarnMoneyWindow() { goToWork(); }
    void openTeamWindow() { windowManagerClass::openNewWindow(object(), windowName::teamWindow); }
    void backWindow() { windowManagerClass::openNewWindow(object(), windowName::cityWindow, false); }

    void sell(const Deal& deal, int unitCost, bool single) {
        // Set before agree(), which may complete the deal at once and so reach book(), where the
        // cost is read.
        currentOldCost = unitCost;
        agree(deal, single);
    }

private:
    bool isBuying() const override { return false; }
    void book(const Deal& deal) override { FinishSellFunc(args.city, deal, currentOldCost); }
    int unitCost() const override { return currentOldCost; }

    void onOpen() override {
        game().buyOrSellLast = "sell";
        priceOff = TeamPositionClass::ReturnYijiaLi();
        // Runs before the emptiness test and the list, so both work on the cargo as this call
        // leaves it.
        goodMenuWindowClass::checkBlankGood();
        noneText.setShown(game().playerGoodsData.empty());
        rebuildList(find("Scroll View/Viewport/Content"), engine::objectTemplate("Prefeb/sellLine"),
                    game().playerGoodsData, [this](Object row, const Record& lot) { fillRow(row, lot); });
        showSurroundings();

        const Object dismissCrew = find("loadMax/zeroButton");
        game().firstZeroTeam ? toolClass::addFinger(dismissCrew) : toolClass::destoryFinger(dismissCrew);
    }

    void fillRow(Object row, const Record& lot) {
        const std::string& good = lot.get(cargo::goodName);
        // The whole lot as one deal: its count is the ceiling for askAmount(), and its total is
        // the value in the row. The percentage compares unit prices, so the size of the lot does
        // not alter it.
        const Deal all{good, dataToolClass::findSellValueInCity(good, args.city), lot.get(cargo::goodCount)};
        const int cost = lot.get(cargo::goodCost);
        setImage(row["icon"], cargoIcon(good));
        setTextTrans(row["name"], good);
        setText(row["inventory"], all.count);
        setText(row["weight"], unitWeight(good));
        setText(row["value"], all.total());
        setText(row["change"], profitText(all.unitPrice, cost));
        onClick(row["sellButton"], [this, all, cost] { sellGoodWindow(all, cost); });
        // Goes without the amount panel. sellAllGoods() makes the refusal test itself and comes
        // back to sell() with `single` false.
        onClick(row["sellAllButton"],
                [this, all, cost] { sellAllGoods(args.city, all.good, all.count, all.unitPrice, cost, false); });
    }

    void sellGoodWindow(const Deal& all, int unitCost) {
        if (!refusedFromAfar())
            askAmount(all, wording, [this, unitCost](const Deal& deal) { sell(deal, unitCost, true); });
    }

    Object noneText = ref("noneText");
    // Unit cost of the goods last passed to agree(). It has to last until the booking, which may
    // wait on the bargaining.
    int currentOldCost = 0;
};

void handIn(std::string_view cityName, const Deal& deal, int unitCost) {
    // The roll counts toward the next offer, though a hand-in is never bargained over.
    BargainWindowClass::isBargain();
    Deal agreed = deal;
    // Asked for here and not taken from the window's `priceOff`, which is set when the tab opens
    // and so may still be unset at a hand-in.
    agreed.priceOff = TeamPositionClass::ReturnYijiaLi();
    FinishSellFunc(cityName, agreed, unitCost);
}

const engine::Registration<Window> registration{"shichangSellWindowClass",
                                                {{"openShichangBuyWindow", &Window::openShichangBuyWindow},
                                                 {"openEarnMoneyWindow", &Window::openEarnMoneyWindow},
                                                 {"openTeamWindow", &Window::openTeamWindow},
                                                 {"backWindow", &Window::backWindow},
                                                 {"openGoodMenuWindow", &Window::openGoodMenuWindow},
                                                 {"clickBargainOKButton", &Window::clickBargainOKButton},
                                                 {"clickBargainCancelButton", &Window::clickBargainCancelButton}}};

} // namespace

void sellAllGoods(std::string_view cityName, std::string_view goodname, int goodsInventory, int singleSellValue,
                  int goodCost, bool FromRenwu) {
    // The refusal is tested first, so even an empty lot raises the alert in a city out of reach;
    // otherwise an empty lot ends quietly.
    if ((FromRenwu ? refusedWhileBrowsing() : refusedFromAfar(cityName)) || goodsInventory <= 0)
        return;
    const Deal deal{std::string(goodname), singleSellValue, goodsInventory};
    if (FromRenwu)
        handIn(cityName, deal, goodCost);
    else
        windowManagerClass::FindWindowByName("shichangSellWindow").get<Window>().sell(deal, goodCost, false);
}

} // namespace shichangSellWindowClass

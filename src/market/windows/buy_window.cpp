/*
 * Fills the buy tab with a city's offers and turns clicks on them into deals. Opening stores the
 * city, `onOpen` fetches its record, and `fillRow` then draws each offer as locked or with its
 * price and buttons. Both ways of buying, a chosen amount and the largest one, build a `Deal`, put
 * it through `checkBuy` and hand it to `agree`. The purchase itself is booked in `book`.
 */
#include "market/windows/buy_window.h"

#include "core/rules/caravan_data.h"
#include "core/rules/festival_goods.h"
#include "core/rules/list_tools.h"
#include "core/rules/lookups.h"
#include "core/rules/notices.h"
#include "core/rules/world_tables.h"
#include "core/state/records/city.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/ui/kit.h"
#include "engine/ui/slider.h"
#include "market/rules/cargo.h"
#include "market/rules/odd_jobs.h"
#include "market/rules/price_lists.h"
#include "market/windows/cargo_window.h"
#include "market/windows/market_window.h"
#include "people/rules/team_posts.h"

#include <fmt/format.h>

namespace shichangBuyWindowClass {
namespace {

using engine::Object;

constexpr AmountWording wording{"要购买的{GoodName}数量", "需要银两", "总重量"};

// The unit price is worked out when the deal is made, so the check and the agreement that follow
// work on the same figure.
Deal dealFor(const Record& offer, int count) {
    return {offer.get(cityGood::goodName), buyingPrice(offer), count};
}

// Hides the stock, the price and the buttons, and names the contribution that would unlock the
// good. The name and the weight, which `fillRow` has already set, stay readable.
void showLock(Object row, std::string_view good) {
    engine::markRow(row, engine::RowLook::locked);
    setImage(row["icon"], ReturnResource::returnLockIcon());
    setText(row["inventory"], "??");
    setText(row["value"], "???");
    for (const char* button : {"InquiryButton", "buyAllButton", "buyButton"})
        row[button].hide();
    row["lockText"].show();
    // Argument 0 is the blank of the current language, used twice to part the three pieces.
    setText(row["lockText"], fmt::format("{1}{0}{2}{0}{3}", LanguageData::blankTrans(), trans("城市贡献值"),
                                         staticData::goodsNeedGongXian(good), trans("解锁")));
}

std::string festivalTip() {
    std::string goods;
    for (const std::string& good : session().clock.holidayGoods)
        goods += trans(good) + "," + LanguageData::blankTrans();
    return trans("<color=#578BDD>{SomeGoods}</color>价格降低{Value}天",
                 {{"SomeGoods", goods}, {"Value", game().holidayLast}});
}

/// The market's first tab: what the city sells, and the doors to its permit and its odd jobs.
class Window : public MarketWindow {
public:
    void openShichangSellWindow() { switchTo("shichangSellWindow"); }
    void openBuyAllowWindow() { windowManagerClass::onlyOpenNewWindow(find("buyAllowWindow")); }

    void openEarnMoneyWindow() {
        if (refusedWhileBrowsing())
            return;
        // The window can show a city where the player is not, and work is found only on the spot.
        if (game().playerInCity != args.city)
            return showAlert("不在当前城市");
        // Tests the same `jobFatigue` that `tireFromJob` adds when the work is over, so the two
        // have to stay one constant. Testing it beforehand refuses the job before any wage is
        // paid.
        if (!GetMainData::GetPilaoRest(earnMoneyClass::jobFatigue))
            return showAlert("你太疲劳了，无法打工");
        goToWork();
    }

private:
    bool isBuying() const override { return true; }
    // Books against the city whose market is shown, which is the one that `checkBuy` was asked
    // about.
    void book(const Deal& deal) override { FinishBuyFunc(args.city, deal); }

    void onOpen() override {
        game().buyOrSellLast = "buy";
        priceOff = TeamPositionClass::ReturnYijiaLi();
        // Has to come before the rows are built, because `fillRow` tests every offer's lock
        // against this record.
        currentCityData = dataToolClass::findCityData(args.city);
        currentCityData.add(city::historyBuy, 0);
        // The door to the permit goes away once `buyPermit` has set `allowBuy`. The offers below
        // do not depend on it.
        buyAllowButton.setShown(!currentCityData.get(city::allowBuy));
        showSurroundings();

        const RecordList& offers = currentCityData.get(city::goods);
        rebuildList(find("Scroll View/Viewport/Content"), engine::objectTemplate("Prefeb/buyLine"), offers,
                    [this](Object row, const Record& offer) { fillRow(row, offer); });
        // One festival good among the offers is enough for the banner, even if its row is locked.
        holidayBg.setShown(std::ranges::any_of(
            offers, [](const Record& offer) { return JieRiClass::isFestivalGood(offer.get(cityGood::goodName)); }));
        if (holidayBg.shown())
            showFestival();
    }

    void fillRow(Object row, const Record& offer) {
        const std::string& good = offer.get(cityGood::goodName);
        // Marks a good as new until it is in `unlockGoodsList`. This comes before the lock test,
        // so locked goods can carry the mark too.
        row["icon/newIcon"].setShown(!listToolClass::listContainString(game().unlockGoodsList, good));
        setTextTrans(row["name"], good);
        setText(row["weight"], unitWeight(good));
        // Leaves before any click handler is attached, so a locked row has neither visible buttons
        // nor actions behind them.
        if (!isUnlocked(currentCityData, offer))
            return showLock(row, good);

        const int price = buyingPrice(offer);
        setImage(row["icon"], ReturnResource::returnGoodIcon(good));
        setText(row["inventory"], offer.get(cityGood::inventory));
        setText(row["value"], price);
        setText(row["change"], deviationFromBase(price, staticData::goodsBaseValue(good)));
        // This count is taken when the row is drawn. `buyAllGoods` works it out again at the
        // click, so the label does not decide the amount.
        setText(row["buyAllButton/Text"], fmt::format("{0}({1})", trans("最大"), mostAffordable(offer)));
        // The handlers run long after this call has returned, so they capture `offer` by value. A
        // captured reference could dangle by then.
        onClick(row["buyButton"], [this, offer] { SingleBuyWindow(offer); });
        onClick(row["buyAllButton"], [this, offer] { buyAllGoods(offer); });
        // Passes on the price shown in the row as the cost, so the query tells what the good would
        // gain elsewhere if bought here now. Unlike the two buying buttons, it does not ask
        // `refusedFromAfar`.
        onClick(row["InquiryButton"], [good, price] {
            if (!refusedWhileBrowsing())
                goodMenuWindowClass::openQueryResultWindow(good, price);
        });
    }

    void showFestival() {
        setImage(holidayBg["bg"], ReturnResource::returnJieriBanner(game().currentHoliday));
        setTextTrans(holidayBg["Text"], game().currentHoliday);
        setText(holidayBg["tips/tipsText"], festivalTip());
    }

    void SingleBuyWindow(const Record& offer) {
        if (refusedFromAfar())
            return;
        // Starts from zero, so that an amount chosen for another good does not carry over.
        amountSlider().get<engine::Slider>().setValue(0);
        // The limit here is what fits, not what the cash pays for as in `buyAllGoods`. An amount
        // within it can therefore still be refused by `checkBuy`.
        askAmount(dealFor(offer, mostThatFit(offer)), wording, [this](const Deal& deal) { SingleBuyOkButton(deal); });
    }

    // Checks the amount that the player settled on. A refusal goes through `refuseAmount`, while
    // `buyAllGoods`, which asked for no amount, uses the general notice. The flag given to `agree`
    // tells the two routes apart.
    void SingleBuyOkButton(const Deal& deal) {
        if (const Checked<BuyQuote> quote = checkBuy(args.city, deal); !quote)
            return refuseAmount(quote.refusal().text);
        agree(deal, true);
    }

    void buyAllGoods(const Record& offer) {
        if (refusedFromAfar())
            return;
        const Deal deal = dealFor(offer, mostAffordable(offer));
        if (const Checked<BuyQuote> quote = checkBuy(args.city, deal); !quote)
            return notices::refuse(quote.refusal());
        agree(deal, false);
    }

    Object buyAllowButton = ref("buyAllowButton");
    Object holidayBg = ref("holidayBg");
    Record currentCityData;
};

// Binds method names to the code behind them, so renaming a method must leave its string alone.
// The last three methods are inherited from `MarketWindow`.
const engine::Registration<Window> registration{"shichangBuyWindowClass",
                                                {{"openShichangSellWindow", &Window::openShichangSellWindow},
                                                 {"openBuyAllowWindow", &Window::openBuyAllowWindow},
                                                 {"openEarnMoneyWindow", &Window::openEarnMoneyWindow},
                                                 {"openGoodMenuWindow", &Window::openGoodMenuWindow},
                                                 {"clickBargainOKButton", &Window::clickBargainOKButton},
                                                 {"clickBargainCancelButton", &Window::clickBargainCancelButton}}};

} // namespace

void open(engine::Object opener, const BuyArgs& args) {
    // The arguments have to be in place before the window opens, because `onOpen` reads the city
    // from them.
    windowManagerClass::FindWindowByName("shichangBuyWindow").get<Window>().args = args;
    windowManagerClass::openNewWindow(opener, "shichangBuyWindow");
}

} // namespace shichangBuyWindowClass

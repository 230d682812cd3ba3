/*
 * Shows who sells a good, either as rows in a window or as prices on the map. showWhereToBuy
 * stores the question in the window component and opens it; onOpen then asks sellersOf for the
 * prices as seen from the caravan's position and draws the view that queryType names. Switching
 * views changes queryType and opens the same window again, so the good asked about carries over.
 * While the tutorial flag is set, opening also moves the pointing finger on to the next step.
 */
#include "market/windows/where_to_buy_window.h"

#include "core/rules/world_tables.h"
#include "core/services/dialogue.h"
#include "core/services/pointers.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "market/windows/price_views.h"
#include "travel/map/overlay.h"
#include "travel/rules/journey.h"

using engine::Object;
using priceViews::QueryType;

namespace whereBuyWinClass {
namespace {

/// The tutorial's step between asking about a task's good and taking the task.
void explainTheList() {
    // Cleared first, so that the next opening skips the explanation.
    game().firstWenhaoFinger = false;
    const Object task = windowManagerClass::FindWindowByName("getRenwuWindow")["Right/detailBg"];
    // Looked up with tryFind because the question mark may be absent; the finger on getButton is
    // added either way.
    if (const Object question = task.tryFind("YaoHuo/goodList/needGoodLine/wenhaoIcon"))
        toolClass::destoryFinger(question);
    toolClass::addFinger(task["getButton"]);
    peopleWindowClass::addNewPeopleSay(
        {"这里可以看到能够购买所需物品的<color=#986A4F>城市、价格以及移动天数</color>",
         "如果<color=#986A4F>移动天数为0</color>，说明该物品可以在<color=#986A4F>当前城市</color>买到",
         "现在让我们<color=#986A4F>返回，领取这个任务</color>"});
    peopleWindowClass::openPeopleWindow();
}

/// Lists the cities that sell a good, or hands over to the map that shows them.
class Window : public engine::Component {
public:
    WhereToBuyArgs args;

    /// The list puts itself on the back stack, and the map never goes there.
    void reopenAs(QueryType type) {
        // Stored before the window opens, since onOpen reads it to pick the view.
        queryType = type;
        windowManagerClass::onlyOpenNewWindow(object(), false);
    }

    void clickMapMode() {
        // Going back first removes the entry that showList put on the back stack, so that the list
        // does not stay there behind the map.
        backButtonClass::backButtonStatic();
        reopenAs(QueryType::map);
    }

    /// Whichever the player chose last.
    QueryType queryType = QueryType::list;

private:
    void onOpen() override {
        const std::vector<CityPrice> sellers = sellersOf(args.currentGoodName, playerMoveClass::caravanPosition());
        if (queryType == QueryType::list)
            showList(sellers);
        else
            priceViews::showPricesOnMap(object(), sellers,
                                        {[this](int price) { return priceText(price); }, /*paleTints=*/false,
                                         session().map.whereBuyWin.canClickCopyCity, [this] { clickListMode(); }});
        if (game().firstWenhaoFinger)
            explainTheList();
    }

    void clickListMode() {
        emptyWindowClass::whereByBackButtonFunc();
        reopenAs(QueryType::list);
    }

    // Shared by the list and the map, so that a price reads the same in both.
    std::string priceText(int price) const {
        return priceAgainstBase(price, staticData::goodsBaseValue(args.currentGoodName));
    }

    void showList(const std::vector<CityPrice>& sellers) const {
        const std::string& good = args.currentGoodName;
        backButtonClass::AddWindowList(object());
        setImage(find("goodIcon"), ReturnResource::returnGoodIcon(good));
        setText(headerLabel, trans("可以购买<color=#986A4F>{GoodName}(重量:{Weight})</color>的地方有：",
                                   {{"GoodName", trans(good)}, {"Weight", staticData::goodsBaseWeight(good)}}));
        rebuildList(Content, returnPrefeb::linePrefeb("WhereBuyLine"), sellers,
                    [this, &good](Object row, const CityPrice& seller) {
                        priceViews::fillCityRow(row, seller, "天(缩)");
                        setText(row["value"], priceText(seller.value));
                        // The lock changes the label and the icon, while the row can be clicked in
                        // either case.
                        const bool unlocked = isUnlockedIn(good, seller.cityName);
                        setTextTrans(row["Unlock"], unlocked ? "已解锁" : "未解锁");
                        row["lock"].setShown(!unlocked);
                        // The handler holds its own copy of the city name, because the sellers are
                        // a local of onOpen and are gone when a row is clicked.
                        onClick(row["Image"], [this, name = seller.cityName] { moveToCity(name); });
                    });
    }

    void moveToCity(std::string_view cityName) const { priceViews::showCityOnMap(object(), cityName); }

    Object headerLabel = ref("headerLabel");
    Object Content = ref("Content");
};

const engine::Registration<Window> registration{"whereBuyWinClass", {{"clickMapMode", &Window::clickMapMode}}};

} // namespace

void showWhereToBuy(const WhereToBuyArgs& args) {
    Window& window = windowManagerClass::FindWindowByName(windowName::whereBuyWindow).get<Window>();
    // Must precede reopenAs, which leads to onOpen drawing from these arguments. Passing the
    // window's own queryType keeps the last view.
    window.args = args;
    window.reopenAs(window.queryType);
}

} // namespace whereBuyWinClass

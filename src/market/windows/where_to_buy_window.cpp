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

QueryType queryType = QueryType::list;

/// The list puts itself on the back stack, and the map never goes there.
void reopenAs(QueryType type) {
    queryType = type;
    windowManagerClass::onlyOpenNewWindow(windowName::whereBuyWindow, false);
}

void clickMapMode() {
    backButtonClass::backButtonStatic();
    reopenAs(QueryType::map);
}

void clickListMode() {
    emptyWindowClass::whereByBackButtonFunc();
    reopenAs(QueryType::list);
}

std::string priceText(int price) {
    return priceAgainstBase(price, staticData::goodsBaseValue(currentGoodName));
}

/// The tutorial's step between asking about a task's good and taking the task.
void explainTheList() {
    game().firstWenhaoFinger = false;
    const Object task = windowManagerClass::FindWindowByName("getRenwuWindow")["Right/detailBg"];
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
    void onOpen() override {
        const std::vector<CityPrice> sellers = sellersOf(currentGoodName, playerMoveClass::caravanPosition());
        if (queryType == QueryType::list)
            showList(sellers);
        else
            priceViews::showPricesOnMap(
                object(), sellers,
                {priceText, /*paleTints=*/false, session().map.whereBuyWin.canClickCopyCity, clickListMode});
        if (game().firstWenhaoFinger)
            explainTheList();
    }

    void showList(const std::vector<CityPrice>& sellers) const {
        backButtonClass::AddWindowList(object());
        setImage(find("goodIcon"), ReturnResource::returnGoodIcon(currentGoodName));
        setText(headerLabel, trans("可以购买<color=#986A4F>{GoodName}(重量:{Weight})</color>的地方有：",
                                   {{"GoodName", trans(currentGoodName)},
                                    {"Weight", staticData::goodsBaseWeight(currentGoodName)}}));
        rebuildList(Content, returnPrefeb::linePrefeb("WhereBuyLine"), sellers,
                    [this](Object row, const CityPrice& seller) {
                        priceViews::fillCityRow(row, seller, "天(缩)");
                        setText(row["value"], priceText(seller.value));
                        const bool unlocked = isUnlockedIn(currentGoodName, seller.cityName);
                        setTextTrans(row["Unlock"], unlocked ? "已解锁" : "未解锁");
                        row["lock"].setShown(!unlocked);
                        onClick(row["Image"], [this, name = seller.cityName] { moveToCity(name); });
                    });
    }

    void moveToCity(std::string_view cityName) const { priceViews::showCityOnMap(object(), cityName); }

    Object headerLabel = ref("headerLabel");
    Object Content = ref("Content");
};

const engine::Registration<Window> registration{"whereBuyWinClass", {{"clickMapMode", clickMapMode}}};

} // namespace

void showWhereToBuy(std::string_view goodName) {
    currentGoodName = goodName;
    reopenAs(queryType);
}

} // namespace whereBuyWinClass

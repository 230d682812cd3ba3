/*
 * Shows what a good would fetch city by city, as a list or as tags on the map.
 * OpenQueryResultWindow() stores the question and calls show(), which gathers the prices anew and
 * follows `queryType`. The two mode buttons change `queryType`, close the current view and call
 * show() again with the same question.
 */
#include "market/windows/price_query_window.h"

#include "core/services/pointers.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/ui/scroll_list.h"
#include "market/windows/good_icon.h"
#include "market/windows/price_views.h"
#include "tasks/rules/tutorial.h"
#include "travel/map/overlay.h"
#include "travel/rules/journey.h"

using engine::Object;
using priceViews::QueryType;

namespace queryResultWindowClass {
namespace {

Object thisObj() {
    return windowManagerClass::FindWindowByName("queryResultWindow");
}

void moveToCity(std::string_view cityName) {
    const Object copy = priceViews::showCityOnMap(thisObj(), cityName);
    // In the tutorial the finger is put on the lit copy of the city, and moveToCityFinger records
    // it.
    if (game().queryCityFinger && game().openTutorial) {
        toolClass::addFinger(copy, true);
        game().moveToCityFinger = true;
    }
}

void fillRow(Object row, const CityPrice& buyer, const std::string& priceText) {
    priceViews::fillCityRow(row, buyer, "天");
    setText(row["value"], priceText);
    // The name is copied, as the list of buyers is gone once show() returns.
    onClick(row["Image"], [name = buyer.cityName] { moveToCity(name); });
}

/// Lists what a good fetches in each city, against what it cost, or hands over to the map that shows it. It shows
/// what it is asked for when it is asked, and as it was when Back returns to it.
class Window : public engine::Component {
public:
    // Kept after the opening, because changing between list and map asks the same question again.
    PriceQueryArgs args;

    void show() {
        const std::vector<CityPrice> buyers = buyersOf(args.currentGoodName, playerMoveClass::caravanPosition());
        if (queryType == QueryType::list)
            showList(buyers);
        else
            priceViews::showPricesOnMap(object(), buyers,
                                        {[this](int sellValue) { return priceText(sellValue); }, /*paleTints=*/true,
                                         session().map.queryResultWindow.canClickCopyCity,
                                         [this] { clickListMode(); }});
    }

    void clickMapMode() {
        queryType = QueryType::map;
        // The list has to leave the back stack first: showPricesOnMap() takes the top entry for
        // the opener, which must be the asking window. moveToCity() leaves the list open, and so
        // showCityOnMap() goes by the second entry instead.
        backButtonClass::backButtonStatic();
        show();
    }

private:
    std::string priceText(int sellValue) const { return calValueText(sellValue, args.currentGoodValue); }

    void showList(const std::vector<CityPrice>& buyers) {
        const Object window = object();
        rebuildList(window["Scroll View/Viewport/Content"], ReturnResource::returnPrefeb("queryResultLine"), buyers,
                    [this](Object row, const CityPrice& buyer) { fillRow(row, buyer, priceText(buyer.value)); });
        windowManagerClass::onlyOpenNewWindow(window);
        // A list left scrolled down by an earlier question starts at its first city again.
        window["Scroll View"].get<engine::ScrollList>().scrollToTop();
        setImage(window["goodIcon"], cargoIcon(args.currentGoodName));
        setText(window["costLabel"], trans("{GoodName}的当前成本为{Money}",
                                           {{"GoodName", trans(args.currentGoodName)},
                                            {"Money", toolClass::returnShortMoney(args.currentGoodValue)}}));
        TutorialTaskClass::AddNewTutorialRecord(TutorialRecordEnum::Xunjia);
    }

    void clickListMode() {
        queryType = QueryType::list;
        emptyWindowClass::whereByBackButtonFunc();
        show();
    }

    /// Whichever the player chose last.
    QueryType queryType = QueryType::list;
};

const engine::Registration<Window> registration{"queryResultWindowClass", {{"clickMapMode", &Window::clickMapMode}}};

} // namespace

void OpenQueryResultWindow(const PriceQueryArgs& args) {
    Window& window = thisObj().get<Window>();
    // Stored first, since show() reads the good and its cost from here.
    window.args = args;
    window.show();
}

} // namespace queryResultWindowClass

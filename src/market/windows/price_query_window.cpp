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

QueryType queryType = QueryType::list;

Object thisObj() {
    return windowManagerClass::FindWindowByName("queryResultWindow");
}

std::string priceText(int sellValue) {
    return calValueText(sellValue, currentGoodValue);
}

void moveToCity(std::string_view cityName) {
    const Object copy = priceViews::showCityOnMap(thisObj(), cityName);
    if (game().queryCityFinger && game().openTutorial) {
        toolClass::addFinger(copy, true);
        game().moveToCityFinger = true;
    }
}

void fillRow(Object row, const CityPrice& buyer) {
    priceViews::fillCityRow(row, buyer, "天");
    setText(row["value"], priceText(buyer.value));
    onClick(row["Image"], [name = buyer.cityName] { moveToCity(name); });
}

void showList(const std::vector<CityPrice>& buyers) {
    const Object window = thisObj();
    rebuildList(window["Scroll View/Viewport/Content"], ReturnResource::returnPrefeb("queryResultLine"), buyers,
                fillRow);
    windowManagerClass::onlyOpenNewWindow(window);
    window["Scroll View"].get<engine::ScrollList>().scrollToTop();
    setImage(window["goodIcon"], cargoIcon(currentGoodName));
    setText(window["costLabel"],
            trans("{GoodName}的当前成本为{Money}",
                  {{"GoodName", trans(currentGoodName)}, {"Money", toolClass::returnShortMoney(currentGoodValue)}}));
    TutorialTaskClass::AddNewTutorialRecord(TutorialRecordEnum::Xunjia);
}

void clickMapMode() {
    queryType = QueryType::map;
    backButtonClass::backButtonStatic();
    OpenQueryResultWindow();
}

void clickListMode() {
    queryType = QueryType::list;
    emptyWindowClass::whereByBackButtonFunc();
    OpenQueryResultWindow();
}

const engine::GlobalHandlers handlers{{"queryResultWindowClass::clickMapMode", clickMapMode}};

} // namespace

void OpenQueryResultWindow() {
    const std::vector<CityPrice> buyers = buyersOf(currentGoodName, playerMoveClass::caravanPosition());
    if (queryType == QueryType::list)
        showList(buyers);
    else
        priceViews::showPricesOnMap(
            thisObj(), buyers,
            {priceText, /*paleTints=*/true, session().map.queryResultWindow.canClickCopyCity, clickListMode});
}

} // namespace queryResultWindowClass

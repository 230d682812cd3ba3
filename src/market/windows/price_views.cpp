#include "market/windows/price_views.h"

#include "core/rules/city_data.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/scene/tween.h"
#include "engine/ui/kit.h"
#include "engine/world/world_label.h"
#include "travel/map/camera.h"
#include "travel/map/overlay.h"
#include "travel/rules/travel_days.h"

#include <fmt/format.h>

using engine::Object;

namespace priceViews {
namespace {

/// Seconds in which the click that chose the map cannot count as a tap on it.
constexpr float tapDelay = 0.2f;

/// Switches to the overlay. `backIndex` is the opener's place from the top of the back stack, 1 being the top.
void bigMapViewMode(Object window, std::size_t backIndex) {
    const std::vector<Object> stack = backButtonClass::windowList();
    const Object opener = stack.size() >= backIndex ? stack[stack.size() - backIndex] : Object();
    session().map.OpenListButton = backIndex == 1;
    emptyWindowClass::putAside(opener);
    window.hide();
    // A market under the cargo window would cover the map too. Back shows each again when its turn comes.
    for (const Object below : stack)
        if (const bool holdsOpener = opener && opener != below && opener.isWithin(below); !holdsOpener)
            below.hide();
    windowManagerClass::onlyOpenNewWindow(windowName::emptyWindow);
    emptyWindowClass::prepareCopies();
}

/// Shows a city's price tag right below its name, which takes one line or two.
Object hangPriceTag(Object city) {
    const Object tag = city["Canvas/BigMapGoodValue"];
    engine::Vec3 place = tag.position();
    place.y = city["Canvas/cityName"].get<engine::WorldLabel>().bounds().y;
    tag.setPosition(place);
    tag.show();
    return tag;
}

void darken(engine::WorldLabel& tag) {
    engine::LabelLook look = tag.look();
    look.plate = engine::Sprite("Kit/tooltip-dark");
    look.color = engine::themeColor("cream");
    tag.setLook(look);
}

} // namespace

void fillCityRow(Object row, const CityPrice& price, std::string_view dayUnit) {
    const std::string rank = GetCityData::RankByName(price.cityName);
    setImage(row["cityIcon"], engine::Sprite("Map/city/" + rank));
    setText(row["city"], fmt::format("{0}({1})", trans(price.cityName), trans(rank)));
    if (whereBuyWinClass::CanArrive(price.cityName))
        return setText(row["distance"], numberText(price.day) + LanguageData::blankTrans() + trans(dayUnit));
    setTextTrans(row["distance"], "无法抵达");
    setTextColor(row["distance"], ColorClass::DeepRed);
}

void showPricesOnMap(Object window, const std::vector<CityPrice>& prices, const MapMode& mode) {
    mode.canClickCopyCity = false;
    engine::after(tapDelay, [&canClick = mode.canClickCopyCity] { canClick = true; });
    bigMapViewMode(window, 1);
    onClick(windowManagerClass::FindWindowByName(windowName::emptyWindow)["listButton"], mode.clickListMode);
    for (const CityPrice& price : prices) {
        const Object tag = hangPriceTag(emptyWindowClass::addCityCopy(price.cityName));
        setText(tag["Text"], mode.priceText(price.value));
        if (mode.paleTints)
            darken(tag["Text"].get<engine::WorldLabel>());
    }
}

Object showCityOnMap(Object window, std::string_view cityName) {
    cameraControl::CameraMoveToCity(cityName);
    bigMapViewMode(window, 2);
    return emptyWindowClass::addCityCopy(cityName);
}

} // namespace priceViews

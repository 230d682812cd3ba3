/*
 * Turns a tap on the map into an action, judged by the tags of the objects under it and the map
 * state in the session. While the player is picking a city, only the first one that takes the tap
 * counts; otherwise a move button comes before cities, and cities before rival flags. A tapped
 * city then leads to aid, a branch, its window or a journey.
 */
#include "travel/map/map_taps.h"

#include "core/rules/city_data.h"
#include "core/rules/header.h"
#include "core/services/alerts.h"
#include "core/services/city_node.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "core/state/session.h"
#include "firm/map/rival_window.h"
#include "firm/rules/city_aid.h"
#include "travel/map/move_button.h"
#include "travel/rules/journey.h"

#include <algorithm>

using engine::Object;

namespace clickCity {
namespace {

void offerJourney(Object node) {
    // Must come before cityHaveMoveButton is overwritten, since it finds the old button through
    // that field; the other way round, the previous city would keep its button.
    cleanMoveButton();
    session().map.currentCityName = node.name();
    session().map.cityHaveMoveButton = node;
    clickMain::addMoveButton(node);
}

/// The button goes whether or not the caravan does.
void acceptJourney(Object node) {
    if (const Checked<Route> way = moveToButtonClass::clickMoveToButton(node.name()); !way)
        showAlert(way.refusal().text);
    cleanMoveButton();
}

void pickForAid() {
    game()
        .YuanzhuData.at(static_cast<std::size_t>(session().firm.SelectIndex))
        .ChangeCityName(session().map.currentCityName);
    // The mode is set after the step back, so `window` is what stands, whatever that step leaves
    // in it.
    backButtonClass::backButtonStatic();
    session().map.touchMode = TouchMode::window;
    UIClass::RefreshUITopRight();
}

void openBranch() {
    // The capital, or a city without a firm, opens nothing, though currentCityName has already
    // changed to it.
    if (session().map.currentCityName == staticData::capital ||
        !GetCityData::HaveFirmByName(session().map.currentCityName))
        return;
    session().map.touchMode = TouchMode::window;
    windowManagerClass::openNewWindow(backButtonClass::topWindow(), windowName::SelfFirmWindow);
}

// The order of the tests is the priority. On an ordinary city, the first tap finds no
// "Canvas/MoveButton" and offers the journey, and a second tap finds the button and accepts.
void clickCityFunc(Object node) {
    session().map.currentCityName = node.name();
    if (session().map.IsYuanzhu)
        pickForAid();
    else if (session().map.IsShanghaoView)
        openBranch();
    else if (session().map.currentCityName == game().playerInCity || session().map.IsCheckCityInfo)
        windowManagerClass::onlyOpenNewWindow(windowName::cityWindow);
    else if (node.tryFind("Canvas/MoveButton"))
        acceptJourney(node);
    else
        offerJourney(node);
}

} // namespace
} // namespace clickCity

namespace clickMain {
namespace {

// Gives an empty Object when nothing matches, which the callers test as false.
Object firstTagged(const std::vector<Object>& colliders, std::string_view tag) {
    const auto found = std::ranges::find(colliders, tag, &Object::tag);
    return found == colliders.end() ? Object() : *found;
}

// Reached only with IsCheckCityInfo set and the other two picking flags clear, so clickCityFunc
// ends at the city window.
void browse(Object city) {
    backButtonClass::topWindow().hide();
    session().map.touchMode = TouchMode::window;
    clickCity::clickCityFunc(city);
}

/// A city picked from a query's map leads back to the real map, with the journey on offer.
void pickCopy(Object copy) {
    if (!session().map.whereBuyWin.canClickCopyCity || !session().map.queryResultWindow.canClickCopyCity)
        return;
    closeButtonClass::closeButtonFuncStatic();
    // The copy serves only for its name; the button is put on the real city's node.
    clickCity::offerJourney(FindClass::CityNode(copy.name()));
}

/// Whether the tap has been dealt with.
bool tapOnCity(Object hit) {
    if (!takesTap(hit))
        return false;
    if (hit.tag() == "copyCity")
        pickCopy(hit);
    else if (session().map.touchMode == TouchMode::pickHome)
        session().events.emplace_back(event::HomeCityTapped{hit.name()});
    else
        clickCity::clickCityFunc(hit);
    // True even where pickCopy turned the copy down, so the search in tapOnOpenMap stops here and
    // no flag underneath opens.
    return true;
}

void tapOnOpenMap(const std::vector<Object>& colliders) {
    // The button hangs under its city's Canvas, so two parents up is the city itself.
    if (const Object button = firstTagged(colliders, "MoveButton"))
        return clickCity::acceptJourney(button.parent().parent());
    if (std::ranges::any_of(colliders, tapOnCity))
        return;
    if (const Object flag = firstTagged(colliders, "EnemyFlag")) {
        EnemyInfoWindowClass::open({flag.name()});
    }
}

bool isPicking() {
    return session().map.IsYuanzhu || session().map.IsShanghaoView || session().map.IsCheckCityInfo;
}

} // namespace

// Picking for aid takes only copies, and the other picking modes only real cities. Outside
// picking, a copy takes the tap in every touch mode, but a real city only in `map` or `pickHome`.
bool takesTap(Object hit) {
    if (isPicking())
        return hit.tag() == (session().map.IsYuanzhu ? "copyCity" : "city");
    const TouchMode mode = session().map.touchMode;
    return hit.tag() == "copyCity" || (hit.tag() == "city" && (mode == TouchMode::map || mode == TouchMode::pickHome));
}

void clickMainFunc(const std::vector<Object>& colliders) {
    if (!session().map.CanClick)
        return;
    if (!isPicking())
        return tapOnOpenMap(colliders);
    if (const auto city = std::ranges::find_if(colliders, takesTap); city != colliders.end())
        session().map.IsYuanzhu || session().map.IsShanghaoView ? clickCity::clickCityFunc(*city) : browse(*city);
}

} // namespace clickMain

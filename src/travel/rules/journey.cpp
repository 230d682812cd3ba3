#include "travel/rules/journey.h"

#include "core/rules/caravan_data.h"
#include "core/rules/header.h"
#include "core/rules/lookups.h"
#include "core/rules/run_state.h"
#include "core/services/alerts.h"
#include "core/services/texts.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "core/state/records/person.h"
#include "core/state/session.h"
#include "engine/scene/routine.h"
#include "travel/map/caravan_marker.h"
#include "travel/map/move_button.h"
#include "travel/rules/fatigue.h"
#include "travel/rules/move_speed.h"
#include "travel/rules/vehicles.h"

#include <algorithm>

using engine::Vec3;

std::optional<TeamPropEnum> propNeededFor(std::string_view cityName) {
    using enum TeamPropEnum;
    constexpr std::pair<std::string_view, TeamPropEnum> remoteCities[]{
        {"dunhuang", Shuihu}, {"yiwu", Shuihu},    {"qiuci", Shuihu},  {"suiye", Shuihu},  {"gongyuecheng", Shuihu},
        {"motuo", Zhanmao},   {"luoxie", Zhanmao}, {"daner", Muchuan}, {"liuqiu", Muchuan}};
    for (const auto& [city, prop] : remoteCities)
        if (city == cityName)
            return prop;
    return std::nullopt;
}

void setPlayerLocationClass::setPlayerLocation(std::string_view target) {
    game().playerInCity = target;
    if (target != "moving")
        game().playerLastCity = target;
    dataToolClass::returnBossData().set(person::location, target);
    dateTextClass::updateDateText();
}

namespace playerMoveClass {
namespace {

/// The direction of the present leg, as it was at its start.
Vec3 stdVectorStart;

void beginLeg(Vec3 from, Vec3 toward) {
    stdVectorStart = (toward - from).normalized();
    changeMoveDirection(toward, from);
}

void walk(Vec3 direction) {
    const Vec3 step = direction * engine::frameSeconds * game().gameSpeed * MoveSpeedClass::returnMoveSpeed();
    placeCaravan(caravanPosition() + step);
    const float length = step.xy().length();
    game().MoveMapDistance += length;
    ZaijuWindowClass::ZaijuStatuCheck(length);
    tireOnTheRoad(length);
}

void passWaypoint() {
    const Vec3 passed = movePaths.front();
    placeCaravan(passed);
    movePaths.erase(movePaths.begin());
    if (!movePaths.empty())
        return beginLeg(passed, movePaths.front());

    ArriveCityOprate(std::string(game().playerTargetCity));
}

/// A waypoint counts as passed once the direction to it is no longer the leg's, so an overshoot is seen a frame late.
void playerMove() {
    const Vec3 stdVectorNow = ((movePaths.front() - caravanPosition()) * 10).normalized();
    walk(stdVectorNow);
    const bool collapsed = !game().canMove;
    if (!collapsed && (stdVectorNow == Vec3{} || !pointAlike(stdVectorNow, stdVectorStart, 2)))
        passWaypoint();
}

void setOut(Route route, std::string_view target) {
    const Vec3 from = caravanPosition();
    const Vec3 toFirst = (route.front() - from).normalized();
    const bool standsOnFirst = toFirst == Vec3{} || toFirst == Vec3{0, 0, 1};
    beginLeg(from, standsOnFirst && route.size() >= 2 ? route[1] : route.front());
    movePaths = std::move(route);
    game().canMove = true;
    game().playerTargetCity = target;
    setPlayerLocationClass::setPlayerLocation("moving");
    closeButtonClass::closeButtonFuncStatic();
    // Lets the clock run at the speed it had, unless the player has stopped it.
    controlButtonClass::pauseGame();
    controlButtonClass::resumeGame();
    game().cityRandomEvent = false;
    setWalking(true);
}

} // namespace

void advanceJourney() {
    if (!game().canMove)
        return;
    if (!movePaths.empty())
        playerMove();
    else if (game().playerTargetCity != game().playerInCity)
        moveToButtonClass::clickMoveToButton(game().playerTargetCity);
}

void ArriveCityOprate(std::string_view city) {
    setPlayerLocationClass::setPlayerLocation(city);
    ++game().arriveCityTimesRecord[city];
    game().canMove = false;
    controlButtonClass::pauseGame();
    // The city in use is the one arrived at from this moment; its panel opens when the presenter shows the arrival.
    const bool opensCity = session().map.followPlayer;
    if (opensCity)
        session().map.currentCityName = city;
    session().events.emplace_back(event::CaravanArrived{std::string(city), opensCity});
}

} // namespace playerMoveClass

namespace moveToButtonClass {
namespace {

/// With `PlayerMove`, the caravan's own way; without it, one over water whether or not the caravan has the boat.
Route routeTo(std::string_view cityName, bool PlayerMove) {
    return routeFrom(playerMoveClass::caravanPosition(), nodePosition(cityName), PlayerMove, !PlayerMove);
}

} // namespace

void clickMoveToButton(std::string_view playerTargetCity) {
    const std::string target(playerTargetCity == "none" ? session().map.currentCityName : playerTargetCity);
    if (game().PilaoValueFloat >= playerMoveClass::GetPilaoMax())
        return showAlert("满疲劳提示语");
    if (target == game().playerInCity)
        return showAlert("正在当前城市");
    if (const auto prop = propNeededFor(target); prop && !ownsProp(*prop))
        return showAlert(trans("前往{CityName}需要商队道具{PropName}",
                               {{"CityName", trans(target)}, {"PropName", trans(enumName(*prop))}}));
    if (Route route = routeTo(target, true); !route.empty())
        playerMoveClass::setOut(std::move(route), target);
}

float estimatedDistance(std::string_view cityName) {
    Route route = routeTo(cityName, true);
    if (route.empty())
        route = routeTo(cityName, false);
    return routeLength(route, playerMoveClass::caravanPosition());
}

} // namespace moveToButtonClass

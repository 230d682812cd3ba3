/*
 * Takes the caravan from a chosen target to its arrival. clickMoveToButton checks the target,
 * finds a route and calls setOut, which fills session().travel and sets canMove. advanceJourney
 * then walks one step per call, dropping waypoints from the front of movePaths until none is left
 * and ArriveCityOprate ends the trip. The game data holds the position, the target and canMove,
 * while the route and the direction of the leg are in the session. What the player should see is
 * queued in session().events.
 */
#include "travel/rules/journey.h"

#include "core/rules/caravan_data.h"
#include "core/rules/header.h"
#include "core/rules/lookups.h"
#include "core/rules/notices.h"
#include "core/rules/run_state.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "core/state/records/person.h"
#include "core/state/session.h"
#include "engine/scene/routine.h"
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
    // "moving" stands for no city, so during a journey playerLastCity still names the one that was
    // left.
    if (target != "moving")
        game().playerLastCity = target;
    dataToolClass::returnBossData().set(person::location, target);
    dateTextClass::updateDateText();
}

namespace playerMoveClass {

Vec3 caravanPosition() {
    return {game().playerPosX, game().playerPosY, game().playerPosZ};
}

void placeCaravan(Vec3 position) {
    game().playerPosX = position.x;
    game().playerPosY = position.y;
    game().playerPosZ = position.z;
    session().events.emplace_back(event::CaravanMoved{});
}

namespace {

void beginLeg(Vec3 from, Vec3 toward) {
    // Kept for the whole leg; playerMove compares the current direction with it to notice that a
    // waypoint is behind the caravan.
    session().travel.stdVectorStart = (toward - from).normalized();
    session().events.emplace_back(event::CaravanTurned{toward, from});
}

void walk(Vec3 direction) {
    const Vec3 step = direction * engine::frameSeconds * game().gameSpeed * MoveSpeedClass::returnMoveSpeed();
    // The new position is stored before fatigue is counted, because tireOnTheRoad may collapse the
    // caravan and move it to a city. Placing it afterwards would pull it back onto the road.
    placeCaravan(caravanPosition() + step);
    const float length = step.xy().length();
    game().MoveMapDistance += length;
    ZaijuWindowClass::ZaijuStatuCheck(length);
    tireOnTheRoad(length);
}

void passWaypoint() {
    Route& movePaths = session().travel.movePaths;
    const Vec3 passed = movePaths.front();
    // Puts the caravan exactly on the waypoint, which removes the overshoot before the next leg is
    // measured from there.
    placeCaravan(passed);
    movePaths.erase(movePaths.begin());
    if (!movePaths.empty())
        return beginLeg(passed, movePaths.front());

    // Passes a string of its own, so the name does not depend on playerTargetCity while the
    // arrival changes the game.
    ArriveCityOprate(std::string(game().playerTargetCity));
}

/// A waypoint counts as passed once the direction to it is no longer the leg's, so an overshoot is seen a frame late.
void playerMove() {
    const Vec3 stdVectorNow = ((session().travel.movePaths.front() - caravanPosition()) * 10).normalized();
    walk(stdVectorNow);
    // canMove was on when the step began, so finding it off means that the step ended in a
    // collapse. The caravan is then in a city, and passing the waypoint would put it back on the
    // route.
    const bool collapsed = !game().canMove;
    if (!collapsed && (stdVectorNow == Vec3{} || !pointAlike(stdVectorNow, session().travel.stdVectorStart, 2)))
        passWaypoint();
}

// The route must not be empty, as front() is read at once; clickMoveToButton checks that.
void setOut(Route route, std::string_view target) {
    const Vec3 from = caravanPosition();
    const Vec3 toFirst = (route.front() - from).normalized();
    // The route may begin where the caravan already stands, or differ from it in height alone. The
    // first leg then takes its direction from the second point, so the caravan turns the way it
    // will go; the first point stays in the route and playerMove passes it.
    const bool standsOnFirst = toFirst == Vec3{} || toFirst == Vec3{0, 0, 1};
    beginLeg(from, standsOnFirst && route.size() >= 2 ? route[1] : route.front());
    session().travel.movePaths = std::move(route);
    game().canMove = true;
    game().playerTargetCity = target;
    setPlayerLocationClass::setPlayerLocation("moving");
    // Lets the clock run at the speed it had, unless the player has stopped it.
    controlButtonClass::pauseGame();
    controlButtonClass::resumeGame();
    game().cityRandomEvent = false;
    session().events.emplace_back(event::CaravanSetOut{});
}

} // namespace

void advanceJourney() {
    if (!game().canMove)
        return;
    // A caravan can be under way with no route in the session. The way to the stored target is
    // then looked up again, with the same checks as a click, and a refusal is shown.
    if (!session().travel.movePaths.empty())
        playerMove();
    else if (game().playerTargetCity != game().playerInCity) {
        if (const Checked<Route> way = moveToButtonClass::clickMoveToButton(game().playerTargetCity); !way)
            notices::refuse(way.refusal());
    }
}

void ArriveCityOprate(std::string_view city) {
    setPlayerLocationClass::setPlayerLocation(city);
    ++game().arriveCityTimesRecord[city];
    // Stops the walking for both kinds of arrival, at the end of a route and after a collapse.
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

// "none" is the value for no explicit target and means the city in use.
std::string targetOf(std::string_view playerTargetCity) {
    return std::string(playerTargetCity == "none" ? session().map.currentCityName : playerTargetCity);
}

} // namespace

// The order of the checks decides which refusal is shown: an exhausted caravan hears of its
// fatigue even if a prop is missing too. A missing road is no refusal but an empty route, so
// callers have to test for both.
Checked<Route> checkMoveTo(std::string_view playerTargetCity) {
    const std::string target = targetOf(playerTargetCity);
    if (game().PilaoValueFloat >= playerMoveClass::GetPilaoMax())
        return Refusal{"满疲劳提示语"};
    if (target == game().playerInCity)
        return Refusal{"正在当前城市"};
    if (const auto prop = propNeededFor(target); prop && !ownsProp(*prop))
        return Refusal{trans("前往{CityName}需要商队道具{PropName}",
                             {{"CityName", trans(target)}, {"PropName", trans(enumName(*prop))}})};
    return routeTo(target, true);
}

Checked<Route> clickMoveToButton(std::string_view playerTargetCity) {
    Checked<Route> way = checkMoveTo(playerTargetCity);
    // setOut receives a copy of the route, so the caller still gets the full way back.
    if (way && !way->empty())
        playerMoveClass::setOut(*way, targetOf(playerTargetCity));
    return way;
}

float estimatedDistance(std::string_view cityName) {
    // Prefers the way that the caravan can take now. If there is none, it measures the one that
    // assumes the boat, so a city across the water still gets a distance.
    Route route = routeTo(cityName, true);
    if (route.empty())
        route = routeTo(cityName, false);
    return routeLength(route, playerMoveClass::caravanPosition());
}

} // namespace moveToButtonClass

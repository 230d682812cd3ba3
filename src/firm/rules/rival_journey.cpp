/*
 * Moves a rival's caravan along its waypoints and writes each new position into the firm's record.
 * At the last waypoint it trades through arrive and picks the next city. The caller supplies the
 * distance of each step.
 */
#include "firm/rules/rival_journey.h"

#include "core/rules/calendar.h"
#include "core/rules/random_picks.h"
#include "core/rules/static_data.h"
#include "core/state/game_data.h"
#include "core/state/records/rival.h"
#include "core/state/session.h"
#include "firm/rules/rival_trade.h"

#include <algorithm>

using engine::Vec3;

namespace EnemyFlagNodeClass {
namespace {

constexpr float ordinaryPace = 1;
constexpr float hurriedPace = 2.5f;
// In map units.
constexpr float longestLeg = 30;
constexpr float waypointReach = 0.1f;

constexpr int lastYearWithoutBoats = 15;

} // namespace

float moveSpeed() {
    if (session().clock.ForcePauseGame || game().gamePause)
        return 0;
    return game().gameSpeed == session().run.highSpeed ? hurriedPace : ordinaryPace;
}

// The members are initialised in the order of their declaration: the record is found by id, and
// the position is read from the record. Reordering them in the class would break this.
Journey::Journey(std::string rivalId)
    : id(std::move(rivalId)),
      EnemyData(game().EnemyData.at(id)), nowPos{EnemyData.get(rival::nowPosX), EnemyData.get(rival::nowPosY),
                                                 EnemyData.get(rival::nowPosZ)} {
    const std::string& target = EnemyData.get(rival::TargetCity);
    if (target == "none" || !CalPath(target))
        GeneraNewTargetCity();
}

bool Journey::advance(float length) {
    if (path.empty())
        return false;
    const Vec3 directionNow = (path.front() - nowPos).normalized();
    // A step ends at the waypoint and the rest is lost: with length 5 and 3 units to go, the
    // caravan moves 3.
    nowPos = nowPos + directionNow * std::min(length, distance(nowPos, path.front()));
    EnemyData.set(rival::nowPosX, nowPos.x).set(rival::nowPosY, nowPos.y).set(rival::nowPosZ, nowPos.z);
    if (distance(nowPos, path.front()) < waypointReach)
        path.erase(path.begin());
    if (!path.empty())
        return false;
    // Trading must come first, because arrive sets InCity, from which the next target is sought.
    arrive(id);
    GeneraNewTargetCity();
    return true;
}

void Journey::GeneraNewTargetCity() {
    std::vector<std::string_view> untried = RandomClass::citiesNear(EnemyData.get(rival::InCity), longestLeg);
    while (!untried.empty()) {
        const std::string_view target = randomElement(untried);
        if (CalPath(target)) {
            EnemyData.set(rival::TargetCity, target);
            return;
        }
        // Each city is tried once, so the loop ends even if none can be reached; the path is then
        // empty and advance does nothing. The target is a copy of the view, so it stays valid
        // while the list shifts.
        std::erase(untried, target);
    }
}

bool Journey::CalPath(std::string_view TargetCity) {
    // This replaces the current path even when no way is found.
    savePath(cityNodeData::calPath(nowPos, nodePosition(TargetCity), false, maySail()));
    return hasRoute();
}

void Journey::savePath(Route pathPre) {
    path = std::move(pathPre);
    dropPassedStart(path, nowPos);
}

/// A caravan on an island always finds a boat.
bool Journey::maySail() const {
    const std::string& origin = EnemyData.get(rival::InCity);
    // Boats are open to everyone from year 16; before that, the city the caravan leaves decides,
    // not its target.
    return dateTextClass::returnYMDInt(game().date).year > lastYearWithoutBoats || origin == "daner" ||
           origin == "liuqiu";
}

} // namespace EnemyFlagNodeClass

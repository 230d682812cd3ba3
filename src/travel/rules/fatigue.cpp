/*
 * Keeps the caravan's fatigue between 0 and its maximum, and deals with reaching the top. On the
 * road, tireOnTheRoad adds up distance and turns it into steps of fatigue; those steps go through
 * PilaoChange, as resting and exploring do. At the maximum PilaoChange calls collapse, which ends
 * the journey as an arrival in the nearest city, so a caller has to expect the caravan to be
 * somewhere else afterwards.
 */
#include "travel/rules/fatigue.h"

#include "core/rules/caravan_cargo.h"
#include "core/rules/header.h"
#include "core/rules/notices.h"
#include "core/rules/static_data.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/records/city.h"
#include "core/state/session.h"
#include "engine/platform/random.h"
#include "people/rules/team_posts.h"
#include "travel/rules/journey.h"
#include "travel/rules/team_props.h"

#include <algorithm>
#include <limits>

namespace playerMoveClass {
namespace {

/// Of equally near cities the last is taken. The capital, having no record, never is.
std::string nearestCity() {
    const engine::Vec3 here = caravanPosition();
    std::string nearest;
    float best = std::numeric_limits<float>::infinity();
    for (const Record& place : game().cityData) {
        if (const float away = distance(here, nodePosition(place.get(city::cityName))); away <= best) {
            nearest = place.get(city::cityName);
            best = away;
        }
    }
    return nearest;
}

void loseGoods() {
    const int carried = dataToolClass::calPlayerTotalGoodsCount();
    // The upper bound is the title plus 2, but no more than is carried: with title 1 it is 3 for
    // ten pieces and 2 for two. The inner max keeps the range valid if the count is 0.
    const int lost = engine::randomInt(1, std::max(1, std::min(game().title + 2, carried)));
    dataToolClass::lostSomeGoods(lost);
    notices::queueAlert(trans("丢失了{Count}件货物", {{"Count", lost}}));
}

void collapse() {
    const std::string city = nearestCity();
    const engine::Vec3 gates = nodePosition(city);
    // The arrival also clears canMove, by which playerMove notices that the caravan collapsed
    // during its step.
    ArriveCityOprate(city);
    placeCaravan(gates);
    session().events.emplace_back(event::CameraSetOver{gates.x, gates.y});
    notices::queueAlert(trans("你疲劳过度，被抬到了{CityName}", {{"CityName", trans(city)}}));
    if (!game().playerGoodsData.empty())
        loseGoods();
    notices::showAlerts();
}

float fatiguePerStep() {
    constexpr float least = 0.1f;
    float gain = 1 - TeamPositionClass::ChushiEffect();
    // The robes take off their whole figure, not a percentage, which always leaves the least.
    if (ownsProp(TeamPropEnum::Jinyihuafu))
        gain -= TeamPropWindowClass::JinyihuafuEffect;
    // An effect of 0.2 gives a step of 0.8. One of 0.95 would leave 0.05 and is raised to 0.1, so
    // travel does not become free of fatigue.
    return std::max(gain, least);
}

} // namespace

void PilaoChange(float ChangeValue) {
    const float limit = GetPilaoMax();
    // With a limit of 100, 95 plus 10 is stored as 100 and collapses the caravan, and 5 minus 10
    // is stored as 0.
    game().PilaoValueFloat = std::max(0.0f, std::min(game().PilaoValueFloat + ChangeValue, limit));
    dateTextClass::updateDateText();
    if (game().PilaoValueFloat >= limit)
        collapse();
}

void tireOnTheRoad(float distance) {
    game().PilaoDistance += distance;
    if (game().PilaoDistance < staticData::KMMinuOnePilao / staticData::OneMapDistanceKM)
        return;
    // What goes beyond the threshold is dropped, so one call adds a single step however long the
    // stretch.
    game().PilaoDistance = 0;
    PilaoChange(fatiguePerStep());
}

} // namespace playerMoveClass

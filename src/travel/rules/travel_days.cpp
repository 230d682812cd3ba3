/*
 * Counts the days between two places over the caravan's roads, and tells whether the props at hand
 * open a city. Both day counts share daysTo and differ only in whether the boat may be used.
 */
#include "travel/rules/travel_days.h"

#include "core/rules/caravan_data.h"
#include "core/rules/lookups.h"
#include "travel/rules/move_speed.h"
#include "travel/rules/routes.h"

using engine::Vec3;

namespace whereBuyWinClass {
namespace {

bool coincide(Vec3 one, Vec3 other) {
    return distance(one, other) < 1e-5f;
}

std::optional<int> daysTo(Vec3 from, Vec3 to, bool mayUseBoat) {
    // Without this, standing at the target would count as 1 day, because travelDays adds one to
    // any distance.
    if (coincide(from, to))
        return 0;
    // The way that a journey from there would take, so that the list and the move button count the same days.
    const Route route = routeFrom(from, to, mayUseBoat, false);
    // An empty route has length 0 and would otherwise pass for a journey of 1 day.
    if (route.empty())
        return std::nullopt;
    return travelDays(routeLength(route, from));
}

} // namespace

std::optional<int> daysByCaravan(Vec3 from, Vec3 to) {
    return daysTo(from, to, true);
}

std::optional<int> daysByLand(Vec3 from, Vec3 to) {
    return daysTo(from, to, false);
}

int calNeedDay(Vec3 playerNowPos, Vec3 playerTargetPos) {
    // Here a target without a way counts as 1 day, so callers that must tell the two apart need
    // daysByCaravan.
    return daysByCaravan(playerNowPos, playerTargetPos).value_or(1);
}

bool CanArrive(std::string_view CityName) {
    // These two need the boat whatever their province.
    if (CityName == "daner" || CityName == "liuqiu")
        return ownsProp(TeamPropEnum::Muchuan);
    const std::string_view province = dataToolClass::findCityDataStatic(CityName).belong;
    if (province == "xiyufu")
        return ownsProp(TeamPropEnum::Shuihu);
    return province != "tubofu" || ownsProp(TeamPropEnum::Zhanmao);
}

} // namespace whereBuyWinClass

/*
 * Combines team health, the guide, the vehicles, events, the swiftness prop and the load into one
 * speed, from which travel days are counted. The speed is worked out on each call, while the load
 * factor is kept in the session until it is marked stale.
 */
#include "travel/rules/move_speed.h"

#include "core/rules/caravan_data.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/session.h"
#include "people/rules/team_posts.h"
#include "travel/rules/team_props.h"
#include "travel/rules/vehicles.h"

namespace MoveSpeedClass {
namespace {

/// A slowdown replaces a speed-up.
float eventFactor() {
    if (game().minusSpeedTemp >= 1)
        return 1 - ChooseEventWindow_2_0::minusSpeedTemp;
    return game().addSpeedTemp >= 1 ? 1 + ChooseEventWindow_2_0::addSpeedTemp : 1;
}

int escortWage(int level) {
    // Any level outside 0 to 2 counts as 4: with 10 staff and vehicles together, level 2 gives 20
    // and level 3 gives 40.
    const int factor = level >= 0 && level <= 2 ? level : 4;
    return factor * (game().staffNow + game().carNow);
}

} // namespace

float loadEffect() {
    constexpr float overloadedSpeed = 0.25f;
    float& LoadEffectSpeed = session().run.LoadEffectSpeed;
    // Reading the flag also clears it, so the load is summed once after a change and not on every
    // call.
    if (std::exchange(session().run.loadEffectStale, false))
        LoadEffectSpeed =
            goodMenuWindowClass::calTotalGoodLoad() > ZaijuWindowClass::calLoadMax() ? overloadedSpeed : 1;
    return LoadEffectSpeed;
}

float returnMoveSpeed() {
    const float vigour = game().teamStatu == "ill" ? 50 : 100;
    const float guide = TeamPositionClass::XiangdaoEffect();
    float speed = eventFactor() * (ZaijuWindowClass::CalZaijuAveSpeed() * ((vigour + guide) / 100));
    // Added after the event factor, so events do not scale the bonus, but overloading still does.
    if (ownsProp(TeamPropEnum::Shenxingxue))
        speed += TeamPropWindowClass::ShenxingxueEffect;
    return MathClass::FloatPointNums(speed * loadEffect(), 2);
}

int calHuweiCost() {
    return escortWage(game().huweiLevel);
}

int calLangzhongCost() {
    return escortWage(game().langzhongLevel);
}

} // namespace MoveSpeedClass

int travelDays(float distance) {
    return saturatingAdd(toInt(distance / MoveSpeedClass::returnMoveSpeed()), 1);
}

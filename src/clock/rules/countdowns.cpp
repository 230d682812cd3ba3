/*
 * Runs countdowns that have come due, from the front of `EventData`, by handing each to the rules
 * of its kind. `StartEvent` relies on `canStartEvent` having found the queue filled, as `at(0)`
 * throws on an empty one.
 */
#include "clock/rules/countdowns.h"

#include "core/state/game_data.h"
#include "core/state/session.h"
#include "family/rules/wedding.h"
#include "firm/rules/research.h"
#include "firm/rules/strategy_outcomes.h"

namespace EventClass {

using CountDaysClass::Kind;
using CountDaysClass::kindOf;
namespace {

bool isHeldUpOnTheRoad() {
    return !session().clock.roadWindows.empty();
}

} // namespace

// Looks at the front alone: a betrothal that is held up keeps those behind it waiting too.
bool canStartEvent() {
    // The matchmaker waits for robbers and pedlars to be dealt with.
    return !game().EventData.empty() && !(kindOf(game().EventData.front()) == Kind::betrothal && isHeldUpOnTheRoad());
}

void StartEvent() {
    const Record event = game().EventData.at(0);
    // Off the queue before it runs, so that a handler finds the queue without it.
    game().EventData.erase(game().EventData.begin());
    const std::string& city = event.get(datedEvent::City);
    const std::string& good = event.get(datedEvent::GoodName);
    const bool allGoods = event.get(datedEvent::Type).starts_with("All");
    switch (kindOf(event)) {
    case Kind::betrothal:
        meirenWindowClass::SongPinResult(game().date);
        break;
    case Kind::publicity:
        FirmCelueWindowClass::StartXuanchuan(city, good, allGoods);
        break;
    case Kind::priceWar:
        FirmCelueWindowClass::StartJiagezhan(city, good, allGoods);
        break;
    case Kind::rumour:
        FirmCelueWindowClass::StartZaoyao(city, good, allGoods);
        break;
    case Kind::research:
        ShanghaoKejiWindowClass::FinishUpgrade(event.get(datedEvent::Type));
        break;
    // These have nothing to carry out here and are just dropped.
    case Kind::festival:
    case Kind::unknown:
        break;
    }
}

} // namespace EventClass

/*
 * Registers two visits of the clock's events: one gets there by a tap on the city the caravan
 * stands in, the other sets an event code and opens the window itself.
 */
#include "clock/rules/city_events.h"
#include "clock/rules/festivals.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "core/state/session.h"
#include "engine/platform/random.h"
#include "play/window_tour.h"
#include "player/messages.h"

namespace {

void meetEvent(Player& player) {
    game().currentHoliday = "fengshoujie";
    JieRiClass::initCheckJieri();
    game().cityRandomEvent = false;
    game().cityRandomEventProtect = 241;
    game().SelectedRandomCityEvent_2_0 = {"0B"};
    // Scripted last before the tap, so that draws made by the holiday check above cannot use these
    // values up.
    engine::scriptRandomInts({1, 0});
    player.tap(game().playerInCity);
    play::readDialogue(player);
}

void openCodedEvent(Player&) {
    session().map.currentCityName = "yizhou";
    session().clock.EventCode = 11;
    windowManagerClass::onlyOpenNewWindow("codedEventWindow");
}

const Tour tour{"clock_events", {{"chooseEventWindow", meetEvent}, {"codedEventWindow", openCodedEvent}}};

} // namespace

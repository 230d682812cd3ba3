#include "app/presenter.h"

#include "core/services/alerts.h"
#include "core/services/dialogue.h"
#include "core/services/scene_objects.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "core/state/session.h"
#include "hud/hud.h"
#include "travel/map/caravan_marker.h"
#include "travel/map/move_button.h"

#include <algorithm>
#include <utility>

namespace app {
namespace {

template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

void showArrival(const std::string& city) {
    playerMoveClass::setWalking(false);
    clickCity::cleanMoveButton();
    if (cameraControl::followPlayer && windowManagerClass::windowFatherNode) {
        closeButtonClass::closeButtonFuncStatic();
        clickCity::currentCityName = city;
        windowManagerClass::onlyOpenNewWindow(windowName::cityWindow);
    }
    if (isWindowOpen(windowName::cityWindow) && game().playerInCity == clickCity::currentCityName)
        Refresh(windowManagerClass::FindWindowByName(windowName::cityWindow));
}

void show(const Event& happened) {
    std::visit(Overloaded{
                   [](const event::ShowAlerts& alerts) { alertWindowClass::openAlertWindow(alerts.changeOldPause); },
                   [](const event::ShowDialogue& pages) { peopleWindowClass::openPeopleWindow(pages.changeOldPause); },
                   [](const event::SideMessageLogged& message) { hud::showSideMessage(message.entry); },
                   [](const event::CaravanArrived& arrival) { showArrival(arrival.city); },
               },
               happened);
}

} // namespace

void present() {
    // What a window does as it opens may make more happen, which is shown after it, in this frame still.
    while (!session().events.empty()) {
        std::vector<Event> happened = std::exchange(session().events, {});
        // An arrival closes the windows that stood open when the caravan came in; what the rules told earlier in the
        // frame was not showing yet, and shows over the city.
        std::ranges::stable_partition(
            happened, [](const Event& event) { return std::holds_alternative<event::CaravanArrived>(event); });
        for (const Event& event : happened)
            show(event);
    }
}

} // namespace app

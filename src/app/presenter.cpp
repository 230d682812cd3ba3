/*
 * Carries out what the rules reported as events: it opens windows, places markers and moves the
 * caravan's figure. present() empties the session's queue at the end of a frame, round after round
 * until showing things raises nothing new, while presentArrivals() takes out the arrivals alone
 * earlier in the frame. Both pass each event to show(), which picks a handler by the event's type.
 * Handlers may append to the same queue, so events are taken out of it before they are shown.
 */
#include "app/presenter.h"

#include "app/follow_ups.h"

#include "clock/windows/festival_banners.h"
#include "core/rules/header.h"
#include "core/services/alerts.h"
#include "core/services/dialogue.h"
#include "core/services/input_mode.h"
#include "core/services/pointers.h"
#include "core/services/scene_objects.h"
#include "core/services/sound.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/session.h"
#include "engine/scene/scene.h"
#include "family/windows/heir_choice.h"
#include "family/windows/move_home_windows.h"
#include "firm/map/rival_marker.h"
#include "firm/windows/strategy_window.h"
#include "hud/hud.h"
#include "people/windows/title_badge.h"
#include "tasks/rules/tutorial.h"
#include "tasks/windows/guide.h"
#include "travel/map/camera.h"
#include "travel/map/caravan_marker.h"
#include "travel/map/move_button.h"
#include "travel/map/world_map.h"
#include "travel/windows/robbery_window.h"

#include <algorithm>

#include <utility>

namespace app {
namespace {

// Joins several lambdas into one callable, between whose overloads std::visit chooses. With no
// catch-all case among them, an event type that no case accepts stops the build.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

void showArrival(const event::CaravanArrived& arrival) {
    playerMoveClass::setWalking(false);
    clickCity::cleanMoveButton();
    // Closing comes first, or the city panel would be closed along with the rest. Without a parent
    // for windows, nothing is closed or opened.
    if (arrival.opensCity && windowManagerClass::windowFatherNode()) {
        closeButtonClass::closeButtonFuncStatic();
        windowManagerClass::onlyOpenNewWindow(windowName::cityWindow);
    }
    // Also reached by an arrival that opens nothing: a city window already open is refreshed, but
    // only if the map's current city is the one the player is in.
    if (isWindowOpen(windowName::cityWindow) && game().playerInCity == session().map.currentCityName)
        Refresh(windowManagerClass::FindWindowByName(windowName::cityWindow));
}

// Declared ahead because show() and runInPlace() call each other.
void show(const Event& happened);

/// A rule that the presenter sets in motion tells the player at once what it made happen, before what was told after
/// the event that set it off, as if it had run where that event was raised.
template <class Rule>
void runInPlace(Rule rule) {
    // A count and not an iterator, since the rule may make the vector grow. With 2 events waiting
    // and 3 made by the rule, entries 2 to 4 are taken out and shown, and the first 2 stay queued.
    // The rule may only append: if it removed waiting events, this index would no longer mark
    // where its own begin.
    const std::size_t before = session().events.size();
    rule();
    std::vector<Event>& events = session().events;
    const auto first = events.begin() + static_cast<std::ptrdiff_t>(before);
    // Copied out first, as show() may add to the queue while this list is walked; what it adds is
    // left for a later round of present().
    const std::vector<Event> made(first, events.end());
    events.erase(first, events.end());
    for (const Event& event : made)
        show(event);
}

void show(const Event& happened) {
    std::visit(Overloaded{
                   [](const event::ShowAlerts& alerts) {
                       session().clock.answerAwaited = false;
                       alertWindowClass::openAlertWindow(alerts.changeOldPause);
                   },
                   [](const event::ShowDialogue& pages) {
                       session().clock.answerAwaited = false;
                       peopleWindowClass::openPeopleWindow(pages.changeOldPause);
                   },
                   [](const event::SideMessageLogged& message) { hud::showSideMessage(message.entry); },
                   [](const event::FestivalBannerHung& banner) { hangFestivalBanner(banner.city, banner.festival); },
                   [](const event::FestivalBannerTakenDown& banner) { takeDownFestivalBanner(banner.city); },
                   [](const event::PromotionMayBeDue&) { titleWindowClass::upgradCheck(); },
                   [](event::RepeatLastStrategy) { alertWindowClass::ConfirmPlayLastCelue(); },
                   [](const event::AlertsFollowedUp& followUp) {
                       // Lowered first, so that a follow-up which raises the flag again is not
                       // overruled.
                       session().notices.followUpWaiting = false;
                       runAfterAlert(followUp.code);
                   },
                   [](const event::BranchesChanged&) { cityNodeData::cityNodeShowSmallIconCheck(); },
                   [](const event::RivalsFounded&) { EnemyFlagNodeClass::placeMarkers(); },
                   [](const event::TasksChanged&) { RenwuZhiyinClass::Refresh(); },
                   [](const event::PointAtGuide&) { toolClass::addFinger(RenwuZhiyinClass::ThisObj()); },
                   [](const event::HeadChanged&) {
                       UIClass::RefreshAll();
                       playerMoveClass::checkPeopleInitAnim();
                       dateTextClass::updateDateText();
                       heirChoice::unlockPicker();
                   },
                   [](const event::CrewChanged&) { playerMoveClass::checkLvStateInit(); },
                   [](const event::CargoChanged&) { playerMoveClass::checkLvStateInit(); },
                   [](const event::HomeCityTapped& tap) { moveHouseWindowClass::clickCity(tap.city); },
                   [](const event::TitleRaised&) { playerMoveClass::checkPeopleInitAnim(); },
                   [](const event::FirstCrewHired&) {
                       peopleWindowClass::openPeopleWindow();
                       // The button is looked up by its place in the scene, and the finger is
                       // removed only if the button is there.
                       if (const engine::Object button =
                               engine::findInScene("UICanvas/windowFatherNode/shichangBuyWindow/loadMax/maxButton"))
                           toolClass::destoryFinger(button);
                   },
                   [](const event::HeadDied&) { closeButtonClass::closeButtonFuncStatic(); },
                   [](const event::CaravanArrived& arrival) { showArrival(arrival); },
                   [](const event::CaravanMoved&) { playerMoveClass::showCaravanPlace(); },
                   [](const event::CaravanTurned& leg) { playerMoveClass::changeMoveDirection(leg.toward, leg.from); },
                   [](const event::CaravanSetOut&) {
                       closeButtonClass::closeButtonFuncStatic();
                       playerMoveClass::setWalking(true);
                   },
                   [](const event::CameraSetOver& point) { cameraControl::CameraTweenMove(point.x, point.y, 0); },
                   [](const event::MoneyChangedHands&) { EffectManagerClass::moneyEffect(); },
                   [](const event::TutorialStepTaken& taken) {
                       // The record may raise events of its own, and runInPlace shows them as part
                       // of this step, ahead of the events after it.
                       runInPlace([step = taken.step] { TutorialTaskClass::AddNewTutorialRecord(step); });
                   },
               },
               happened);
}

bool isArrival(const Event& event) {
    return std::holds_alternative<event::CaravanArrived>(event);
}

} // namespace

void presentArrivals() {
    std::vector<Event>& events = session().events;
    // Moves the rest to the front and returns the arrivals at the back, both in their old order:
    // alert, arrival, side message becomes alert, side message, arrival. The arrivals are copied
    // before the erase, which ends the returned range.
    const auto told = std::ranges::stable_partition(events, [](const Event& event) { return !isArrival(event); });
    const std::vector<Event> arrivals(told.begin(), told.end());
    events.erase(told.begin(), told.end());
    for (const Event& arrival : arrivals)
        show(arrival);
}

void noteWhatHoldsTheClock() {
    session().travel.robbersAwaitAnswer = robWindowClass::awaitsAnswer();
}

void present() {
    // Read and cleared at once, so that one request locks the input a single time. It stands
    // before the check below, so it is honoured even while the clock is held.
    if (std::exchange(session().clock.lockInputBriefly, false))
        cameraControl::lockInputBriefly();
    // While the player saves or loads, what falls due waits, so that nothing opens over the slots or their question.
    if (session().clock.held())
        return hud::showMarked();
    // What a window does as it opens may make more happen, which is shown after it, in this frame still.
    while (!session().events.empty()) {
        // Taking the whole batch leaves an empty queue for the handlers to fill and keeps this
        // list from changing while it is walked. It also means that runInPlace finds in the queue
        // only what this round has raised.
        std::vector<Event> happened = std::exchange(session().events, {});
        // An arrival closes the windows that stood open when the caravan came in; what the rules told earlier in the
        // frame was not showing yet, and shows over the city.
        std::ranges::stable_partition(happened, isArrival);
        for (const Event& event : happened)
            show(event);
    }
    hud::showMarked();
}

} // namespace app

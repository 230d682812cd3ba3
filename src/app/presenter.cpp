#include "app/presenter.h"

#include "clock/windows/festival_banners.h"
#include "core/services/alerts.h"
#include "core/services/dialogue.h"
#include "core/services/header.h"
#include "core/services/input_mode.h"
#include "core/services/pointers.h"
#include "core/state/session.h"
#include "firm/map/rival_marker.h"
#include "firm/windows/strategy_window.h"
#include "hud/hud.h"
#include "people/windows/title_badge.h"
#include "tasks/windows/guide.h"
#include "travel/map/world_map.h"

#include <utility>

namespace app {
namespace {

template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

void show(const Event& happened) {
    std::visit(Overloaded{
                   [](const event::ShowAlerts& alerts) { alertWindowClass::openAlertWindow(alerts.changeOldPause); },
                   [](const event::ShowDialogue& pages) { peopleWindowClass::openPeopleWindow(pages.changeOldPause); },
                   [](const event::SideMessageLogged& message) { hud::showSideMessage(message.entry); },
                   [](const event::FestivalBannerHung& banner) { hangFestivalBanner(banner.city, banner.festival); },
                   [](const event::FestivalBannerTakenDown& banner) { takeDownFestivalBanner(banner.city); },
                   [](const event::DatePassed&) { dateTextClass::updateDateText(); },
                   [](const event::PromotionMayBeDue&) { titleWindowClass::upgradCheck(); },
                   [](event::RepeatLastStrategy) { alertWindowClass::ConfirmPlayLastCelue(); },
                   [](const event::BranchesChanged&) { cityNodeData::cityNodeShowSmallIconCheck(); },
                   [](const event::ResearchPointsChanged&) { UIClass::RefreshUITopRight(); },
                   [](const event::RivalsFounded&) { EnemyFlagNodeClass::placeMarkers(); },
                   [](const event::TasksChanged&) { RenwuZhiyinClass::Refresh(); },
                   [](const event::PointAtGuide&) { toolClass::addFinger(RenwuZhiyinClass::ThisObj()); },
               },
               happened);
}

} // namespace

void present() {
    if (std::exchange(session().clock.lockInputBriefly, false))
        cameraControl::lockInputBriefly();
    // While the player saves or loads, what falls due waits, so that nothing opens over the slots or their question.
    if (session().clock.held())
        return;
    // What a window does as it opens may make more happen, which is shown after it, in this frame still.
    while (!session().events.empty()) {
        const std::vector<Event> happened = std::exchange(session().events, {});
        for (const Event& event : happened)
            show(event);
    }
}

} // namespace app

#include "app/presenter.h"

#include "core/services/alerts.h"
#include "core/services/dialogue.h"
#include "core/state/session.h"
#include "hud/hud.h"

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
               },
               happened);
}

} // namespace

void present() {
    // What a window does as it opens may make more happen, which is shown after it, in this frame still.
    while (!session().events.empty()) {
        const std::vector<Event> happened = std::exchange(session().events, {});
        for (const Event& event : happened)
            show(event);
    }
}

} // namespace app

/*
 * Opens the inn's two services, recruiting and sleeping, each behind its own check, and leaves the
 * keeper's common behaviour to KeeperWindow.
 */
#include "core/rules/notices.h"
#include "core/services/dialogue.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "people/windows/recruit_windows.h"
#include "tasks/windows/keeper_window.h"

namespace KeZhanWindowClass {
namespace {

/// The innkeeper: beds, a notice for hiring staff, and the letters addressed to the inn.
class Window : public KeeperWindow {
public:
    Window() : KeeperWindow(speaker::innkeeper) {}

    void OpenZhaomu() {
        const KezhanZhaomuWindowClass::RecruitArgs args{session().map.currentCityName};
        // A refusal is reported here and the recruiting window never opens. The check and the
        // window get the same city from args.
        if (const std::optional<Refusal> closed = KezhanZhaomuWindowClass::refusedRecruitingIn(args.city))
            return notices::refuse(*closed);
        KezhanZhaomuWindowClass::open(object(), args);
    }

    void OpenSleepWindow() {
        // Beds are for a player who is really here, not for one looking at the city from
        // elsewhere.
        if (!refusedWhileBrowsing())
            windowManagerClass::openNewWindow(object(), windowName::KeZhanSleepWindow);
    }
};

// FinishSongxinRenwu is inherited from KeeperWindow, but has to be registered here to be reachable
// under this window's name.
const engine::Registration<Window> registration{"KeZhanWindowClass",
                                                {{"OpenZhaomu", &Window::OpenZhaomu},
                                                 {"OpenSleepWindow", &Window::OpenSleepWindow},
                                                 {"FinishSongxinRenwu", &Window::FinishSongxinRenwu}}};

} // namespace
} // namespace KeZhanWindowClass

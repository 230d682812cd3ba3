#include "core/rules/world_tables.h"
#include "core/services/dialogue.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "tasks/windows/keeper_window.h"

namespace KeZhanWindowClass {
namespace {

/// The innkeeper: beds, a notice for hiring staff, and the letters addressed to the inn.
class Window : public KeeperWindow {
public:
    Window() : KeeperWindow(speaker::innkeeper) {}

    void OpenZhaomu() {
        if (session().map.currentCityName == staticData::capital)
            return showAlert("长安暂不支持雇工招募");
        windowManagerClass::openNewWindow(object(), windowName::KezhanZhaomuWindow);
    }

    void OpenSleepWindow() {
        if (!refusedWhileBrowsing())
            windowManagerClass::openNewWindow(object(), windowName::KeZhanSleepWindow);
    }
};

const engine::Registration<Window> registration{"KeZhanWindowClass",
                                                {{"OpenZhaomu", &Window::OpenZhaomu},
                                                 {"OpenSleepWindow", &Window::OpenSleepWindow},
                                                 {"FinishSongxinRenwu", &Window::FinishSongxinRenwu}}};

} // namespace
} // namespace KeZhanWindowClass

#include "core/rules/world_tables.h"
#include "core/services/dialogue.h"
#include "core/windows/window.h"
#include "tasks/rules/completion.h"
#include "travel/rules/deliveries.h"

namespace KeZhanWindowClass {
namespace {

/// The innkeeper: beds, a notice for hiring staff, and the letters addressed to the inn.
class Window : public engine::Component {
public:
    void OpenZhaomu() {
        if (clickCity::currentCityName == staticData::capital)
            return showAlert("长安暂不支持雇工招募");
        windowManagerClass::openNewWindow(object(), windowName::KezhanZhaomuWindow);
    }

    void OpenSleepWindow() {
        if (!refusedWhileBrowsing())
            windowManagerClass::openNewWindow(object(), windowName::KeZhanSleepWindow);
    }

    void FinishSongxinRenwu() {
        if (refusedWhileBrowsing())
            return;
        cityRenwuIndexWindowClass::CanFinishTask = CurrentRenwu;
        cityRenwuIndexWindowClass::FinishRenwu();
        redraw();
    }

private:
    void onOpen() override {
        CurrentRenwu = letterFor(speaker::innkeeper, clickCity::currentCityName);
        setInteractable(RenwuButton, !CurrentRenwu.empty());
        RenwuButton["Gantanhao"].setShown(!CurrentRenwu.empty());
    }

    engine::Object RenwuButton = ref("RenwuButton");
    Record CurrentRenwu;
};

const engine::Registration<Window> registration{"KeZhanWindowClass",
                                                {{"OpenZhaomu", &Window::OpenZhaomu},
                                                 {"OpenSleepWindow", &Window::OpenSleepWindow},
                                                 {"FinishSongxinRenwu", &Window::FinishSongxinRenwu}}};

} // namespace
} // namespace KeZhanWindowClass

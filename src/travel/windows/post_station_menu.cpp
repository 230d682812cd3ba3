#include "core/rules/world_tables.h"
#include "core/services/dialogue.h"
#include "core/windows/window.h"
#include "tasks/rules/completion.h"
#include "travel/rules/deliveries.h"
#include "travel/windows/post_station_windows.h"

namespace YizhanWindowClass {
namespace {

/// The keeper of the post station: four services for vehicles, and the letters addressed to him.
class Window : public engine::Component {
public:
    void openYizhanSubWindowBuy() {
        if (clickCity::currentCityName == staticData::capital)
            return showAlert("长安暂不支持载具购买");
        askFor(YizhanSubTypeEnum::buy);
    }
    void openYizhanSubWindowSell() { askFor(YizhanSubTypeEnum::sell); }
    void openYizhanSubWindowRepair() { askFor(YizhanSubTypeEnum::repair); }
    void openYizhanSubWindowUpgrade() { askFor(YizhanSubTypeEnum::upgrade); }

    void FinishSongxinRenwu() {
        if (refusedWhileBrowsing())
            return;
        cityRenwuIndexWindowClass::CanFinishTask = CurrentRenwu;
        cityRenwuIndexWindowClass::FinishRenwu();
        redraw();
    }

private:
    void askFor(YizhanSubTypeEnum service) {
        YizhanSubWindowClass::YizhanSubType = service;
        windowManagerClass::openNewWindow(object(), windowName::YizhanSubWindow);
    }

    void onOpen() override {
        CurrentRenwu = letterFor(speaker::postmaster, clickCity::currentCityName);
        setInteractable(RenwuButton, !CurrentRenwu.empty());
        RenwuButton["Gantanhao"].setShown(!CurrentRenwu.empty());
    }

    engine::Object RenwuButton = ref("RenwuButton");
    Record CurrentRenwu;
};

const engine::Registration<Window> registration{"YizhanWindowClass",
                                                {{"openYizhanSubWindowBuy", &Window::openYizhanSubWindowBuy},
                                                 {"openYizhanSubWindowSell", &Window::openYizhanSubWindowSell},
                                                 {"openYizhanSubWindowRepair", &Window::openYizhanSubWindowRepair},
                                                 {"openYizhanSubWindowUpgrade", &Window::openYizhanSubWindowUpgrade},
                                                 {"FinishSongxinRenwu", &Window::FinishSongxinRenwu}}};

} // namespace
} // namespace YizhanWindowClass

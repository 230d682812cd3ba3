/*
 * Offers the post station's services and hands each request to one shared window, telling it which
 * service is wanted. Buying is turned down in the capital, while the other three go straight
 * through. What concerns letters comes from the base class, which is told that the keeper here is
 * the postmaster.
 */
#include "core/rules/world_tables.h"
#include "core/services/dialogue.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "tasks/windows/keeper_window.h"
#include "travel/windows/post_station_windows.h"

namespace YizhanWindowClass {
namespace {

/// The keeper of the post station: four services for vehicles, and the letters addressed to him.
class Window : public KeeperWindow {
public:
    Window() : KeeperWindow(speaker::postmaster) {}

    void openYizhanSubWindowBuy() {
        // The capital's rank has no vehicle level to build for, so the request stops here with an
        // alert.
        if (session().map.currentCityName == staticData::capital)
            return showAlert("长安暂不支持载具购买");
        askFor(YizhanSubTypeEnum::buy);
    }
    void openYizhanSubWindowSell() { askFor(YizhanSubTypeEnum::sell); }
    void openYizhanSubWindowRepair() { askFor(YizhanSubTypeEnum::repair); }
    void openYizhanSubWindowUpgrade() { askFor(YizhanSubTypeEnum::upgrade); }

private:
    void askFor(YizhanSubTypeEnum service) { YizhanSubWindowClass::open(object(), {service}); }
};

// `FinishSongxinRenwu` is not defined in this class but inherited, and it must be registered here
// with the others.
const engine::Registration<Window> registration{"YizhanWindowClass",
                                                {{"openYizhanSubWindowBuy", &Window::openYizhanSubWindowBuy},
                                                 {"openYizhanSubWindowSell", &Window::openYizhanSubWindowSell},
                                                 {"openYizhanSubWindowRepair", &Window::openYizhanSubWindowRepair},
                                                 {"openYizhanSubWindowUpgrade", &Window::openYizhanSubWindowUpgrade},
                                                 {"FinishSongxinRenwu", &Window::FinishSongxinRenwu}}};

} // namespace
} // namespace YizhanWindowClass

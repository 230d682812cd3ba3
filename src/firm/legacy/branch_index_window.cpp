/*
 * Shows the player's branches as a table that can be narrowed by city rank and ordered by
 * commission or share. The tab and order handlers store a choice and ask for a redraw; the
 * filtering, sorting and filling happen in `onOpen`, from a freshly fetched list. The window
 * itself keeps just the chosen tab and the order. `clickTo` stands apart from it: it leaves the
 * list for the map and glides to a city.
 */
#include "core/rules/city_data.h"
#include "core/state/records/branch.h"
#include "core/state/records/city.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/ui/kit.h"
#include "firm/legacy/branch_caravans.h"
#include "firm/rules/branch_list.h"
#include "firm/windows/branch_table.h"
#include "travel/map/camera.h"
#include "travel/map/overlay.h"
#include "travel/rules/routes.h"

using engine::Object;

namespace ShanghaoIndexWindowClass {
namespace {

constexpr float glideSeconds = 0.75f;

// The rate is a percentage, so takings of 22000 at a rate of 1.5 give 330. `onOpen` hands this
// function to the sort as the value behind the commission order.
float caravanCommission(const Record& place) {
    const Record own = place.get(city::selfFirmData);
    return static_cast<float>(checkFirmMonthlyClass::caravanTakings(own)) * own.get(branch::moneyRate) / 100;
}

double caravanShare(const Record& place) {
    return place.get(city::selfFirmData).get(branch::rate);
}

void clickTo(std::string cityName) {
    const engine::Vec3 target = nodePosition(cityName);
    cameraControl::CameraTweenMove(target.x, target.y, glideSeconds);
    // Forgetting the old window and leaving the branch view go together: the map is now shown for
    // one city, not for the list.
    session().map.oldWindow = {};
    session().map.IsShanghaoView = false;
    windowManagerClass::openNewWindow(backButtonClass::topWindow(), windowName::emptyWindow);
    emptyWindowClass::prepareCopies();
    emptyWindowClass::addCityCopy(cityName);
}

/// The earlier list of branches: a tab for each rank, and sorted by what the branches' own caravans achieve.
class Window : public engine::Component {
public:
    /// A tab is named after its rank.
    void clickSlider(Object tab) {
        engine::selectTab(tab);
        sort = tab.name();
        redraw();
    }

    void orderChange() {
        order.cycleCommission();
        redraw();
    }

    void rateOrderChange() {
        order.cycleShare();
        redraw();
    }

    void openCaozuoWindow() { windowManagerClass::onlyOpenNewWindow(find("ZhangguiCaozuoWindow")); }

private:
    void onOpen() override {
        RecordList cities = ShanghaoListWindowClass::branchCities();
        // Both "all" and "huang" leave the list whole. Another tab, such as "xian", drops the
        // cities whose rank differs from its name.
        if (sort != "all" && sort != "huang")
            std::erase_if(cities, [this](const Record& place) {
                return GetCityData::RankByName(GetCityData::CityName(place)) != sort;
            });
        order.sort(cities, caravanCommission, caravanShare);
        branchTable::fill(object(), cities, order);
    }

    std::string sort = "all";
    branchTable::Order order;
};

const engine::Registration<Window> registration{"ShanghaoIndexWindowClass",
                                                {{"clickSlider", &Window::clickSlider},
                                                 {"YongjinOrderChange", &Window::orderChange},
                                                 {"RateOrderChange", &Window::rateOrderChange},
                                                 {"openCaozuoWindow", &Window::openCaozuoWindow},
                                                 {"clickTo", clickTo}}};

} // namespace
} // namespace ShanghaoIndexWindowClass

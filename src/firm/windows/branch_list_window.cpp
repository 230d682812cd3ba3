/*
 * Lists the player's branches with two filters and a sort order, and offers two actions on all
 * managers at once. A redraw leads to onOpen(), which takes the branches, drops those that fail a
 * filter, sorts the rest and passes them to branchTable::fill(). The order buttons change only the
 * stored order and then redraw. The manager actions are global handlers, which go back to the list
 * when they are done.
 */
#include "core/rules/city_data.h"
#include "core/rules/header.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/ui/dropdown.h"
#include "firm/rules/branch_list.h"
#include "firm/rules/managers.h"
#include "firm/windows/branch_table.h"

using engine::Object;

namespace ShanghaoListWindowClass {
namespace {

using Ids = std::span<const std::string_view>;

/// "All", then one option for each id.
StringList filterOptions(Ids ids) {
    // "All" takes position 0, so the id at position n of the list becomes option n + 1.
    StringList options{trans("全部")};
    for (const std::string_view id : ids)
        options.push_back(trans(id));
    return options;
}

bool passesFilter(Object dropdown, Ids ids, std::string_view id) {
    const auto option = static_cast<std::size_t>(dropdown.get<engine::Dropdown>().value());
    // Option 3 stands for ids[2]. Option 0 and options past the end of the ids let every branch
    // through; the range test has to come before the index.
    return option == 0 || option > ids.size() || ids[option - 1] == id;
}

/// The player's branches, filtered by province and rank, and sorted by commission or share.
class Window : public engine::Component {
public:
    void reopenWindow() { redraw(); }

    void YongjinOrderChange() {
        order.cycleCommission();
        redraw();
    }

    void RateOrderChange() {
        order.cycleShare();
        redraw();
    }

    void MapMode() {
        // The view flags are set before the empty window opens, and the list is dismissed first so
        // that it does not stay open beneath.
        session().firm.IsMapMpde = true;
        backButtonClass::dismissWindow(object());
        session().map.IsShanghaoView = true;
        windowManagerClass::onlyOpenNewWindow(windowName::emptyWindow);
    }

    void OpenZhanguiCaozuoWindow() { windowManagerClass::onlyOpenNewWindow(find("ZhangguiCaozuoWindow")); }

private:
    void onCreate() override {
        StringList provinces = filterOptions(staticData::provinces);
        // This extra blank entry lies past the last province, so choosing it filters nothing, just
        // like "All".
        provinces.emplace_back(" ");
        Dropdown.get<engine::Dropdown>().setOptions(provinces);
        Dropdown2.get<engine::Dropdown>().setOptions(filterOptions(staticData::cityRanks));
    }

    void onOpen() override {
        // A list of its own, so filtering and sorting leave the order of the game's records alone.
        RecordList cities = branchCities();
        std::erase_if(cities, [this](const Record& place) { return !passesFilters(place); });
        order.sort(cities, getCityYongJin, getCityRate);
        branchTable::fill(object(), cities, order);
    }

    bool passesFilters(const Record& place) const {
        const CityStaticRecord& fixed = dataToolClass::findCityDataStatic(GetCityData::CityName(place));
        // The ids given here must be the lists that onCreate() built the options from, in the same
        // order, or an option would select the wrong province or rank.
        return passesFilter(Dropdown, staticData::provinces, fixed.belong) &&
               passesFilter(Dropdown2, staticData::cityRanks, fixed.rank);
    }

    Object Dropdown = ref("Dropdown");
    Object Dropdown2 = ref("Dropdown2");
    // Kept between redraws, so that each click on a heading continues from the last direction.
    branchTable::Order order;
};

const engine::Registration<Window> registration{"ShanghaoListWindowClass",
                                                {{"reopenWindow", &Window::reopenWindow},
                                                 {"YongjinOrderChange", &Window::YongjinOrderChange},
                                                 {"RateOrderChange", &Window::RateOrderChange},
                                                 {"MapMode", &Window::MapMode},
                                                 {"OpenZhanguiCaozuoWindow", &Window::OpenZhanguiCaozuoWindow}}};

} // namespace
} // namespace ShanghaoListWindowClass

namespace ZhangguiCaozuoWindowClass {
namespace {

// Shared ending of both manager actions; going back leaves the window with the two buttons.
void returnToList() {
    UIClass::RefreshUITopRight();
    backButtonClass::backButtonStatic();
}

void emptyZhanggui() {
    dismissAllManagers();
    returnToList();
}

void autoChangeZhanggui() {
    // If fillVacantBranches() returns false, the window stays open and nothing is refreshed.
    if (fillVacantBranches())
        returnToList();
}

const engine::GlobalHandlers handlers{{"ZhangguiCaozuoWindowClass::emptyZhanggui", emptyZhanggui},
                                      {"ZhangguiCaozuoWindowClass::autoChangeZhanggui", autoChangeZhanggui}};

} // namespace
} // namespace ZhangguiCaozuoWindowClass

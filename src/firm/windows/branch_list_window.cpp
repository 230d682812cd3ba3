#include "core/rules/city_data.h"
#include "core/services/header.h"
#include "core/windows/window.h"
#include "engine/ui/dropdown.h"
#include "firm/rules/branch_list.h"
#include "firm/rules/managers.h"

using engine::Object;

namespace ShanghaoListWindowClass {
namespace {

using Ids = std::span<const std::string_view>;

enum class Order { none, largestFirst, smallestFirst };

Order nextOrder(Order order) {
    return static_cast<Order>((static_cast<int>(order) + 1) % 3);
}

std::string columnTitle(std::string_view key, Order order) {
    constexpr std::array arrows{"(-)", "(↓)", "(↑)"};
    return trans(key) + arrows.at(static_cast<std::size_t>(order));
}

template <class Figure>
void sortCities(RecordList& cities, Order order, Figure figure) {
    if (order == Order::largestFirst)
        std::ranges::stable_sort(cities, std::greater{}, figure);
    else if (order == Order::smallestFirst)
        std::ranges::stable_sort(cities, std::less{}, figure);
}

/// "All", then one option for each id.
StringList filterOptions(Ids ids) {
    StringList options{trans("全部")};
    for (const std::string_view id : ids)
        options.push_back(trans(id));
    return options;
}

bool passesFilter(Object dropdown, Ids ids, std::string_view id) {
    const auto option = static_cast<std::size_t>(dropdown.get<engine::Dropdown>().value());
    return option == 0 || option > ids.size() || ids[option - 1] == id;
}

/// The player's branches, filtered by province and rank, and sorted by commission or share.
class Window : public engine::Component {
public:
    void reopenWindow() { redraw(); }

    void YongjinOrderChange() {
        rateOrder = Order::none;
        yongJinOrder = nextOrder(yongJinOrder);
        redraw();
    }

    void RateOrderChange() {
        yongJinOrder = Order::none;
        rateOrder = nextOrder(rateOrder);
        redraw();
    }

    void MapMode() {
        IsMapMpde = true;
        backButtonClass::dismissWindow(object());
        emptyWindowClass::IsShanghaoView = true;
        windowManagerClass::onlyOpenNewWindow(windowName::emptyWindow);
    }

    void OpenZhanguiCaozuoWindow() { windowManagerClass::onlyOpenNewWindow(find("ZhangguiCaozuoWindow")); }

private:
    void onCreate() override {
        StringList provinces = filterOptions(staticData::provinces);
        provinces.emplace_back(" ");
        Dropdown.get<engine::Dropdown>().setOptions(provinces);
        Dropdown2.get<engine::Dropdown>().setOptions(filterOptions(staticData::cityRanks));
    }

    void onOpen() override {
        RecordList cities = branchCities();
        std::erase_if(cities, [this](const Record& place) { return !passesFilters(place); });
        sortCities(cities, yongJinOrder, getCityYongJin);
        sortCities(cities, rateOrder, getCityRate);
        rebuildList(Content, ReturnResource::returnPrefeb("line/shanghaoLine"), cities,
                    [this](Object row, const Record& place) { showBranch(row, place); });
        find("noneFirmLabel").setShown(cities.empty());
        setText(find("title/income"), columnTitle("月佣金", yongJinOrder));
        setText(find("title/rate"), columnTitle("占有率", rateOrder));
    }

    bool passesFilters(const Record& place) const {
        const CityStaticRecord& fixed = dataToolClass::findCityDataStatic(GetCityData::CityName(place));
        return passesFilter(Dropdown, staticData::provinces, fixed.belong) &&
               passesFilter(Dropdown2, staticData::cityRanks, fixed.rank);
    }

    void showBranch(Object row, const Record& place) {
        const std::string cityName = GetCityData::CityName(place);
        const std::string rank = GetCityData::RankByName(cityName);
        const int manager = FindClass::returnZhangguiIDFromCity(cityName);
        setImage(row["picture"], engine::Sprite("Map/city/" + rank));
        setTextTrans(row["location"], cityName);
        setText(row["zhanggui"], manager == 0 ? trans("无") : FindClass::returnPeopleNameWithID(manager));
        setText(row["rate"], numberText(getCityRate(place)) + "%");
        setTextTrans(row["rank"], rank);
        setText(row["income"], moneyText(getCityYongJin(place)));
        onClick(row["to/Button"], [this, cityName] {
            clickCity::currentCityName = cityName;
            windowManagerClass::openNewWindow(object(), windowName::SelfFirmWindow);
        });
    }

    Object Dropdown = ref("Dropdown");
    Object Dropdown2 = ref("Dropdown2");
    Object Content = ref("Content");
    Order yongJinOrder = Order::none;
    Order rateOrder = Order::none;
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

void returnToList() {
    UIClass::RefreshUITopRight();
    backButtonClass::backButtonStatic();
}

void emptyZhanggui() {
    dismissAllManagers();
    returnToList();
}

void autoChangeZhanggui() {
    if (fillVacantBranches())
        returnToList();
}

const engine::GlobalHandlers handlers{{"ZhangguiCaozuoWindowClass::emptyZhanggui", emptyZhanggui},
                                      {"ZhangguiCaozuoWindowClass::autoChangeZhanggui", autoChangeZhanggui}};

} // namespace
} // namespace ZhangguiCaozuoWindowClass

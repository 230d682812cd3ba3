/*
 * Lists the cities that pass the header's filters, on one page with the player's standing and on
 * the other with the goods. Opening reads the filters, fetches the cities again only if those
 * changed, and starts a routine that fills the current page over several frames. Both pages share
 * that routine and differ only in the row template and the function that fills in the details. A
 * click on a row's button moves the camera to the city and swaps this window for the empty one
 * with a copy of the city on it.
 */
#include "core/rules/lookups.h"
#include "core/rules/map_nodes.h"
#include "core/rules/rule_tables.h"
#include "core/state/records/branch.h"
#include "core/state/records/city.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/ui/widgets.h"
#include "market/rules/deals.h"
#include "travel/map/camera.h"
#include "travel/map/overlay.h"
#include "travel/rules/city_list.h"

#include <fmt/format.h>

using engine::Object;

namespace CityListWindowClass {
namespace {

/// The options between the first and the last are `staticData::provinces`.
constexpr std::array regionOptions{"全部",   "天府",   "皇城府", "长江府", "中原府", "东方府", "黄河府",
                                   "北方府", "西南府", "南方府", "东南府", "西域府", "吐蕃府", " "};
/// The options after the first are `staticData::cityRanks`.
constexpr std::array rankOptions{"全部", "村", "镇", "县", "郡", "州", "皇"};
// An index into `rankOptions`, whose option 0 stands for all ranks.
constexpr int villagesOption = 1;
constexpr int rowsPerFrame = 10;
constexpr float glideSeconds = 0.75f;
constexpr engine::Color lockedGrey{0.5f, 0.5f, 0.5f, 1};

// A single space is a blank option and goes in as it is, without a translation.
void offer(Object dropdown, std::span<const char* const> keys) {
    std::vector<std::string> options;
    for (const std::string_view key : keys)
        options.push_back(key == " " ? " " : trans(key));
    dropdown.get<engine::Dropdown>().setOptions(std::move(options));
}

/// The id that a filter's option stands for; empty for any.
std::string_view chosenId(Object dropdown, std::span<const std::string_view> ids) {
    // Option 0 is \"all\", so ids start at option 1: option 2 gives `ids[1]`. The blank option at
    // the end of the regions lies past the ids and also filters nothing.
    const int option = dropdown.get<engine::Dropdown>().value();
    return option >= 1 && option <= std::ssize(ids) ? ids[static_cast<std::size_t>(option - 1)] : std::string_view();
}

// Rank and region come from the static record, contribution and branch from the market record that
// changes in play.
void showStanding(Object row, const Record& market) {
    const CityStaticRecord& place = dataToolClass::findCityDataStatic(market.get(city::cityName));
    setImage(row["picture"], engine::Sprite(fmt::format("Map/city/{}", place.rank)));
    setTextTrans(row["belong"], place.belong);
    setTextTrans(row["rank"], place.rank);
    setText(row["Gongxian"], market.get(city::GongXian));
    setTextTrans(row["Firm"], market.get(city::selfFirmData).get(branch::establish) ? "已建立" : "未建立");
}

void showGood(Object slot, const Record& good, int comLv) {
    const std::string& name = good.get(cityGood::goodName);
    // The arrow compares the price with the base value, not with an earlier price: 120 on a base
    // of 100 is 20 above and shows the red arrow, and an equal price shows the flat icon.
    const int aboveBase = good.get(cityGood::value) - staticData::goodsBaseValue(name);
    const std::string_view trend = aboveBase < 0 ? "greenDownArrow" : aboveBase > 0 ? "redUpArrow" : "hengIcon";
    setImage(slot["Image"], ReturnResource::returnGoodIcon(name));
    // The stock at hand over the figure that the table gives for this good at the city's `comLv`.
    setText(slot["Text"], fmt::format("<b>{0}/{1}</b>", good.get(cityGood::inventory),
                                      returnInventoryWithRank::returnInventoryWithRankFunc(name, comLv)));
    setImage(slot["Price"], ReturnResource::returnImage_Icon(trend));
}

void showLocked(Object slot) {
    setImage(slot["Image"], ReturnResource::returnLockIcon());
    setTextTrans(slot["Text"], "未解锁");
    setTextColor(slot["Text"], lockedGrey);
    slot["Price"].hide();
}

/// Each good as the market shows it.
void showGoods(Object row, const Record& market) {
    // Counts locked goods too, so a good's slot is its place in the city's list, whether or not it
    // can be bought.
    int place = 0;
    for (const Record& good : market.get(city::goods)) {
        const Object slot = row[fmt::format("good{0}", place++)];
        slot.show();
        if (shichangBuyWindowClass::isUnlocked(market, good))
            showGood(slot, good, market.get(city::comLv));
        else
            showLocked(slot);
    }
}

/// All cities as a table to filter and sort: the player's standing in each, or its goods.
class Window : public engine::Component {
public:
    void page0SliderFunc() { turnTo(0); }
    void page1SliderFunc() { turnTo(1); }
    void reopenWindow() { redraw(); }

private:
    void turnTo(int newPage) {
        // Stored before the redraw, because `onOpen` picks the page to fill by this field.
        page = newPage;
        engine::selectTab(find(fmt::format("page{}Slider", page)));
        redraw();
    }

    void onCreate() override {
        offer(find("header/Dropdown"), regionOptions);
        offer(find("header/Dropdown2"), rankOptions);
        // Comes after the options are in, since the value is an index into them.
        find("header/Dropdown2").get<engine::Dropdown>().setValueSilently(villagesOption);
    }

    void onOpen() override {
        // `clickTo` opens that window over the map, so it is put away when the list comes back.
        windowManagerClass::FindWindowByName(windowName::emptyWindow).hide();
        const Filter filter{chosenId(find("header/Dropdown"), staticData::provinces),
                            chosenId(find("header/Dropdown2"), staticData::cityRanks),
                            find("header/firmToggle").get<engine::Toggle>().isOn()};
        // Stores the new filter and compares the one before it. On the first opening `oldFilter`
        // is empty, which differs from any filter, so the cities are fetched then as well.
        if (std::exchange(oldFilter, filter) != filter)
            cityDataCopy = citiesPassing(filter);
        find("noCities").setShown(cityDataCopy.empty());
        find("page0").setShown(page == 0);
        find("page1").setShown(page == 1);
        // Only the visible page is filled; `turnTo` redraws for the other.
        run(page == 0 ? addRows(Content, cityListLine, showStanding) : addRows(Content1, cityGoodInfoLine, showGoods));
    }

    // The arguments are taken by value because the routine goes on after `onOpen` has returned.
    engine::Routine addRows(Object list, Object rowTemplate, void (*showDetails)(Object, const Record&)) {
        toolClass::cleanAllChildren(list);
        // The near toggle is read here and is not part of `Filter`, so switching it does not fetch
        // the cities again. The result is the routine's own and lasts across the pauses.
        const auto listed = withTravelDays(cityDataCopy, find("header/nearToggle").get<engine::Toggle>().isOn());
        int count = 0;
        for (const ListedCity& entry : listed) {
            // Spreads the making of rows over frames. The count rises first, so nine rows come
            // before the first pause and ten before each later one.
            if (++count % rowsPerFrame == 0)
                co_await engine::nextFrame();
            const Object row = rowTemplate.instantiate(list);
            showNameAndWay(row, entry);
            showDetails(row, entry.city);
        }
    }

    void showNameAndWay(Object row, const ListedCity& entry) {
        const std::string name = entry.city.get(city::cityName);
        setTextTrans(row["name"], name);
        setImage(row["name/newIcon"], ReturnResource::letteredImage("icon/newIcon"));
        // Marks a city as new while the record of arrivals has no entry for it.
        row["name/newIcon"].setShown(!game().arriveCityTimesRecord.contains(name));
        // An empty `needDay` means that there is no way to the city.
        setText(row["to/Button/Text"],
                entry.needDay ? fmt::format("{0}{1}", *entry.needDay, trans("天(缩)")) : trans("无法抵达"));
        // The name is captured by value, as the click comes long after this call has ended.
        onClick(row["to/Button"], [this, name] { clickTo(name); });
    }

    // The copies are prepared before the city's own is added, and both steps follow the opening of
    // the window that they are for.
    void clickTo(std::string_view cityName) {
        const MapPoint place = mapNodePosition(cityName);
        cameraControl::CameraTweenMove(place.x, place.y, glideSeconds);
        session().map.oldWindow = {};
        windowManagerClass::openNewWindow(object(), windowName::emptyWindow);
        emptyWindowClass::prepareCopies();
        emptyWindowClass::addCityCopy(cityName);
    }

    Object Content = ref("Content");
    Object Content1 = ref("Content1");
    Object cityListLine = ref("cityListLine");
    Object cityGoodInfoLine = ref("cityGoodInfoLine");
    int page = 0;
    // Empty until the first opening; `cityDataCopy` holds the cities that passed this filter.
    std::optional<Filter> oldFilter;
    RecordList cityDataCopy;
};

const engine::Registration<Window> registration{"CityListWindowClass",
                                                {{"page0SliderFunc", &Window::page0SliderFunc},
                                                 {"page1SliderFunc", &Window::page1SliderFunc},
                                                 {"reopenWindow", &Window::reopenWindow}}};

} // namespace
} // namespace CityListWindowClass

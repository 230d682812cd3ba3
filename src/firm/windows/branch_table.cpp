/*
 * Fills the branch table and keeps the sort order that its headings show. A caller changes an
 * Order with the cycle methods, sorts the cities with it, and then passes both to fill(), which
 * does not sort by itself. A row's button stores its city in the session before it opens the
 * branch window, which reads the city from there.
 */
#include "firm/windows/branch_table.h"

#include "core/rules/city_data.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "firm/rules/branch_list.h"

using engine::Object;

namespace branchTable {
namespace {

Direction following(Direction direction) {
    // Steps through none, largest first, smallest first and back: 0, 1, 2, then 3 % 3 = 0. This
    // relies on Direction having three values, numbered from 0.
    return static_cast<Direction>((static_cast<int>(direction) + 1) % 3);
}

std::string columnTitle(std::string_view key, Direction direction) {
    // In the order of Direction, whose value is the index.
    constexpr std::array arrows{"(-)", "(↓)", "(↑)"};
    return trans(key) + arrows.at(static_cast<std::size_t>(direction));
}

void showBranch(Object window, Object row, const Record& place) {
    const std::string cityName = GetCityData::CityName(place);
    const std::string rank = GetCityData::RankByName(cityName);
    // An ID of 0 means that the branch has no manager.
    const int manager = FindClass::returnZhangguiIDFromCity(cityName);
    setImage(row["picture"], engine::Sprite("Map/city/" + rank));
    setTextTrans(row["location"], cityName);
    setText(row["zhanggui"], manager == 0 ? trans("无") : FindClass::returnPeopleNameWithID(manager));
    setText(row["rate"], numberText(ShanghaoListWindowClass::getCityRate(place)) + "%");
    setTextTrans(row["rank"], rank);
    setText(row["income"], moneyText(ShanghaoListWindowClass::getCityYongJin(place)));
    // Captures the name by value, because the click comes long after this function has returned.
    onClick(row["to/Button"], [window, cityName] {
        session().map.currentCityName = cityName;
        windowManagerClass::openNewWindow(window, windowName::SelfFirmWindow);
    });
}

} // namespace

void Order::cycleCommission() {
    // Clearing the other column means that at most one of the two passes in Order::sort() reorders
    // the list.
    rateOrder = Direction::none;
    yongJinOrder = following(yongJinOrder);
}

void Order::cycleShare() {
    yongJinOrder = Direction::none;
    rateOrder = following(rateOrder);
}

void fill(Object window, const RecordList& cities, const Order& order) {
    rebuildList(window["Scroll View/Viewport/Content"], returnPrefeb::linePrefeb("shanghaoLine"), cities,
                [window](Object row, const Record& place) { showBranch(window, row, place); });
    window["noneFirmLabel"].setShown(cities.empty());
    setText(window["title/income"], columnTitle("月佣金", order.yongJinOrder));
    setText(window["title/rate"], columnTitle("占有率", order.rateOrder));
}

} // namespace branchTable

/*
 * Builds the rows of the statistics views from the records in game(). The base view walks the
 * titles and then the provinces; the other three sort a tally with largestFirst and write one row
 * for each entry. All rows come from addRow, which instantiates a prefab and fills its left and
 * right texts. Nothing here clears the container, so the caller must empty it before building
 * again.
 */
#include "tasks/windows/statistics.h"

#include "core/rules/calendar.h"
#include "core/rules/city_data.h"
#include "core/rules/world_tables.h"
#include "core/windows/window.h"
#include "market/windows/good_icon.h"

#include <fmt/format.h>

using engine::Object;
using LanguageData::blankTrans;

namespace tujianDataClass {
namespace {

// The position in this array is the title's number: entry 3 supplies the date for the text key
// "title3". Reordering the entries would put dates beside the wrong titles.
constexpr std::array titleDates{&GameData::title0Date, &GameData::title1Date, &GameData::title2Date,
                                &GameData::title3Date, &GameData::title4Date, &GameData::title5Date,
                                &GameData::title6Date, &GameData::title7Date};

using Tally = std::pair<std::string, int>;

// Copies the record into a vector, since a map cannot be sorted by value. Ties keep the record's
// own order: a 5, b 9, c 5 becomes b, a, c.
std::vector<Tally> largestFirst(const StringIntMap& record) {
    std::vector<Tally> tallies(record.begin(), record.end());
    std::ranges::stable_sort(tallies, std::greater(), &Tally::second);
    return tallies;
}

Object addRow(Object Content, std::string_view prefeb, std::string_view leftText, std::string_view rightText) {
    const Object row = ReturnResource::returnPrefeb(prefeb).instantiate(Content);
    setText(row["left"], leftText);
    setText(row["right"], rightText);
    return row;
}

void generaNewIntObj(Object Content, std::string_view leftText, std::string_view rightText) {
    addRow(Content, "line/baseDataLine", leftText, rightText);
}

// Expects the untranslated name: it is translated for the label, but cargoIcon needs the key
// itself.
void generaNewGoodObj(Object Content, std::string_view goodName, std::string_view rightText) {
    const Object row = addRow(Content, "line/buysellDataLine", trans(goodName), rightText);
    setImage(row["icon"], cargoIcon(goodName));
}

void listValues(Object Content, const StringIntMap& record) {
    for (const auto& [good, value] : largestFirst(record))
        generaNewGoodObj(Content, good, toolClass::returnShortMoney(value) + blankTrans() + trans("两"));
}

} // namespace

void generaBaseData(Object Content) {
    for (std::size_t title = 0; title < titleDates.size(); ++title)
        generaNewIntObj(Content, trans(fmt::format("title{}", title)) + blankTrans() + trans("达成"),
                        dateTextClass::returnYMDDate(game().*titleDates[title], dateMode::YMD));
    for (const std::string_view province : staticData::provinces)
        generaNewIntObj(Content, LanguageData::joinWords({trans(province), trans("总贡献")}),
                        numberText(GongxianDataClass::FuGongxian(province)));
}

void generaBuyData(Object Content) {
    listValues(Content, game().buyGoodValueRecord);
}

void generaSellData(Object Content) {
    listValues(Content, game().sellGoodValueRecord);
}

void generaCityArriveData(Object Content) {
    // Arrivals pass through returnShortMoney just as money values do, so large counts are
    // shortened in the same way.
    for (const auto& [cityName, arrivals] : largestFirst(game().arriveCityTimesRecord))
        generaNewIntObj(Content, fmt::format("{}({})", trans(cityName), trans(GetCityData::FuString(cityName))),
                        toolClass::returnShortMoney(arrivals) + blankTrans() + trans("次(抵达)"));
}

} // namespace tujianDataClass

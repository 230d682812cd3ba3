/*
 * Prints game state to the log and writes C++ source text for static tables to the clipboard. The
 * workbook generators share one path: readGoods loads and filters the rows, goodsTable or
 * goodsSoldIn turns them into initializer text, and the clipboard is set once at the end. The
 * other generators walk the built-in tables and start a new block when the province or the needed
 * contribution changes, so they depend on the order of those tables.
 */
#include "frontend/developer/table_tools.h"

#include "core/rules/city_data.h"
#include "core/rules/ledger.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/records/city.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "formats/xlsx/workbook.h"
#include "market/rules/city_records.h"

#include <algorithm>
#include <fmt/format.h>

using engine::logInfo;
using engine::setClipboardText;
using fmt::format;

namespace PrintClass {
namespace {

using Rows = std::vector<xlsx::Row>;

/// The rows that describe a good.
std::optional<Rows> readGoods(const std::filesystem::path& workbook) {
    // Takes the first sheet only, and drops its header row before filtering. Rows without an id go
    // too, so callers may read row[0] of each row without a check. A read error becomes nullopt,
    // which callers must tell apart from a workbook that has no goods.
    try {
        Rows rows = xlsx::readWorkbook(workbook).front().rows;
        if (!rows.empty())
            rows.erase(rows.begin());
        std::erase_if(rows, [](const xlsx::Row& row) { return row.empty() || row[0].empty(); });
        return rows;
    } catch (const xlsx::Error& error) {
        engine::logWarning(error.what());
        return std::nullopt;
    }
}

// The head must already open the brace that the final "};" closes. With column 2, a row of tea,
// Tea, 12 becomes {"tea",12 }, on its own line. A row too short for the column gets an empty value
// instead of a read past its end.
std::string goodsTable(const Rows& goods, std::string_view head, std::size_t column) {
    std::string text(head);
    for (const xlsx::Row& row : goods)
        text += format("{{\"{}\",{} }},\n", row[0], column < row.size() ? row[column] : "");
    return text + "};";
}

// Compares the city with each cell after the id, and writes the id once per match: a good that
// names the city twice appears twice in the list. The comma after the last id stays, which a C++
// initializer list allows.
std::string goodsSoldIn(const Rows& goods, const std::string& cityName) {
    std::string ids;
    for (const xlsx::Row& row : goods)
        for (auto mentions = std::count(row.begin() + 1, row.end(), cityName); mentions > 0; --mentions)
            ids += format("\"{}\",", row[0]);
    return ids;
}

} // namespace

void printString(std::string_view str, std::string_view value) {
    logInfo(format("{0}的值是{1}", str, value));
}

void printFloat(std::string_view str, float value) {
    printString(str, fmt::to_string(value));
}

void printInt(std::string_view str, int value) {
    printLong(str, value);
}

void printLong(std::string_view str, std::int64_t value) {
    printString(str, fmt::to_string(value));
}

// The keys are translated before they are logged, so the line is in the player's language.
void PrintListString(const StringList& List) {
    std::string line;
    for (const std::string& key : List)
        line += trans(key) + " ";
    logInfo(line);
}

void PrintCityGoodData() {
    std::string text;
    for (const Record& place : game().cityData) {
        StringList ids;
        // The ids are quoted one by one and then joined, so there is no comma after the last. A
        // city with two goods gives a line such as {"puan",StringList{ "tea","silk"} },.
        for (const Record& good : place.at(city::goods))
            ids.push_back('"' + good.get(cityGood::goodName) + '"');
        text += format("{{\"{}\",StringList{{ {}}} }},\n", place.at(city::cityName), fmt::join(ids, ","));
    }
    logInfo(text);
}

void PrintFuMarketScaleRank() {
    OrderedMap<std::string, std::int64_t> sums;
    for (const Record& place : game().cityData)
        sums[GetCityData::FuString(place.at(city::cityName))] += place.at(city::markrtScale);
    std::vector<std::pair<std::string, std::int64_t>> ranking(sums.begin(), sums.end());
    // Largest sum first. The sort is stable, so provinces with equal sums keep the order they have
    // in the map.
    std::ranges::stable_sort(ranking, std::greater{}, [](const auto& entry) { return entry.second; });

    std::string text;
    for (const auto& [province, sum] : ranking)
        text += format("{} {}\n", trans(province), toolClass::returnShortMoney(sum));
    logInfo(text);
}

void CopyGoodStaticData(const std::filesystem::path& workbook) {
    const std::optional<Rows> goods = readGoods(workbook);
    if (!goods)
        return;
    const std::string_view prices = "//每种商品的基础价格\n const StringIntMap goodsBaseValue{";        // not a key
    const std::string_view weights = "//每种商品的重量\n const StringIntMap goodsBaseWeight{";          // not a key
    const std::string_view needs = "//需要贡献度才能购买的商品\nconst StringIntMap goodsNeedGongXian{"; // not a key
    // Columns count from zero, so 2, 3 and 4 are price, weight and contribution; column 1, the
    // name, is not used. All three tables go out in one call, since a second call would replace
    // the first text.
    setClipboardText(goodsTable(*goods, prices, 2) + "\n" + goodsTable(*goods, weights, 3) + "\n" +
                     goodsTable(*goods, needs, 4));
}

void CopyAddCityDataCity(const std::filesystem::path& workbook) {
    const std::optional<Rows> goods = readGoods(workbook);
    if (!goods)
        return;
    std::string text;
    std::string previous;
    // City names and their order come from the existing table, and only the goods come from the
    // workbook. A city that only the workbook names is therefore left out, and one that no good
    // names gets an empty list.
    for (const auto& [cityName, sold] : addCityData::CityGoodReferen) {
        const std::string province = GetCityData::FuString(cityName);
        // Writes a heading whenever the province differs from that of the city before. The cities
        // of a province must stand together in the table, or its heading appears more than once.
        if (std::exchange(previous, province) != province)
            text += format("//{}\n", trans(province));
        text += format("{{\"{}\",StringList{{{}}} }},\n", cityName, goodsSoldIn(*goods, cityName));
    }
    setClipboardText(text);
}

void PrintGoodBaseValue() {
    std::string text;
    for (const GoodStaticRecord& good : staticData::goods)
        text += format("{}\n", good.baseValue);
    // The result goes to the clipboard and not to the log, unlike that of the other functions
    // named Print.
    setClipboardText(text);
}

void CopyCityNameByFu() {
    std::string text;
    std::string previous;
    for (const auto& [cityName, sold] : addCityData::CityGoodReferen) {
        const std::string province = GetCityData::FuString(cityName);
        if (std::exchange(previous, province) != province) {
            // A new province first closes the list before it. Only the very first has none to
            // close, which the empty text shows.
            text += text.empty() ? "" : "};";
            text += format("//{}城市\nconst StringList {}CityList{{", trans(province), province); // not a key
        }
        text += format("\"{}\",", cityName);
    }
    // The last list is closed here, because the loop closes one only when another begins. Without
    // cities there is nothing to close.
    setClipboardText(text.empty() ? text : text + "};");
}

void CopyGoodNameByGongXian() {
    std::string text;
    int tier = -1;
    // No good may need -1, as the first one must differ from this value to open a list.
    int previous = -1;
    for (const GoodStaticRecord& good : staticData::goods) {
        // A tier is a run of neighbours with the same need, numbered from 0 in table order. Needs
        // of 0, 0, 50 and 200 give levels 0, 0, 1 and 2. The goods must be sorted by need, or one
        // need would be spread over several levels.
        if (std::exchange(previous, good.needGongXian) != good.needGongXian) {
            text += ++tier == 0 ? "" : "};\n";
            text += format("//贡献度需求等级为{0}的商品\nconst StringList GoodGongXianLevel{0}{{", tier); // not a key
        }
        text += format("\"{}\",", good.goodName);
    }
    setClipboardText(text + "};\n");
}

} // namespace PrintClass

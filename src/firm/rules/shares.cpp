/*
 * Measures how much of the goods markets the firms control. A good's base value gives the size of
 * its market, and sums of these give the market of a city and of the country. City shares read the
 * firms through `countedFirms`, which stops at `firmsPerCity`, while the national ranking walks
 * the full list. The national share sets the player's total from that ranking against
 * `GlobalMarket`; both skip the cities that `IsChangAn` picks out, so the two figures cover the
 * same places.
 */
#include "firm/rules/shares.h"

#include "core/rules/city_data.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "firm/rules/firm_data.h"

using firmTool::playerFirm;
using GetFirmData::FirmName;
using GetFirmData::totalControl;

namespace {

constexpr int unitsPerMarket = 100;

int marketScale(const Record& place) {
    int scale = 0;
    for (const Record& good : place.get(city::goods))
        scale += firmTool::marketVolume(good.get(cityGood::goodName));
    return scale;
}

// The span only points into the list of `place`, so `place` must outlive it, as the local in
// `entryOf` does.
std::span<const Record> countedFirms(const Record& place) {
    const RecordList& firms = GetCityData::FirmsDataByData(place);
    return std::span(firms).first(std::min(firms.size(), firmTool::firmsPerCity));
}

/// Empty where the firm is not present.
Record entryOf(std::string_view cityName, std::string_view firm) {
    const Record place = GetCityData::findCityData(cityName);
    Record found;
    // The loop runs to the end, so of two entries with the same name the later would win.
    for (const Record& entry : countedFirms(place))
        if (FirmName(entry) == firm)
            found = entry;
    return found;
}

} // namespace

int SelfFirmWindowClass_2_0::CalTotalMarketScale(std::string_view CityName) {
    return marketScale(GetCityData::findCityData(CityName));
}

namespace firmTool {

int marketVolume(std::string_view good) {
    return staticData::goodsBaseValue(good) * unitsPerMarket;
}

// The rest is held at 0 after each firm: of a market of 2000, holdings of 1500 and 800 leave 500,
// then 0.
int freeVolume(const RecordList& firms, std::string_view good) {
    int free = marketVolume(good);
    for (const Record& entry : firms)
        free = std::max(0, free - GetFirmData::ZhangkongData(entry)[good]);
    return free;
}

float ZhangkongRate(std::string_view currentCityName, std::string_view FirmNameCheck) {
    const auto scale = static_cast<float>(SelfFirmWindowClass_2_0::CalTotalMarketScale(currentCityName));
    const auto held = static_cast<float>(totalControl(entryOf(currentCityName, FirmNameCheck)));
    // A city without goods has scale 0 and must not be divided by.
    return scale > 0 ? static_cast<float>(toInt(held / scale * 100)) : 0;
}

float GoodZhangkongInCity(std::string_view currentCityName, std::string_view GoodName, std::string_view FirmNameCheck) {
    return static_cast<float>(entryOf(currentCityName, FirmNameCheck).get(cityFirm::Zhangkong).get(GoodName));
}

StringList CityFirmsRank(const Record& currntCityData) {
    std::int64_t player = 0;
    std::int64_t rivals = 0;
    std::string rival;
    for (const Record& entry : countedFirms(currntCityData)) {
        if (GetFirmData::isPlayers(entry)) {
            player += totalControl(entry);
        } else {
            // Rivals are added up and ranked as one, under the name of the last one met.
            rivals += totalControl(entry);
            rival = FirmName(entry);
        }
    }
    StringList ranking;
    if (player > 0)
        ranking.emplace_back(playerFirm);
    // The strict comparison keeps the player in front on a tie.
    if (rivals > 0)
        ranking.insert(rivals > player ? ranking.begin() : ranking.end(), rival);
    return ranking;
}

std::int64_t GlobalMarket() {
    std::int64_t total = 0;
    for (const Record& place : game().cityData)
        if (!GetCityData::IsChangAn(place))
            total += marketScale(place);
    return total;
}

float ZhangkongQuanguoLv() {
    const auto market = static_cast<float>(GlobalMarket());
    const auto held = static_cast<float>(shanghaoRankWindowClass::PlayerTotalZhangkong());
    return market > 0 ? MathClass::FloatPointNums(held * 100 / market, 1) : 0;
}

} // namespace firmTool

namespace shanghaoRankWindowClass {

StringIntMap returnFirmRankDic() {
    StringIntMap totals;
    for (const Record& place : game().cityData) {
        if (GetCityData::IsChangAn(place))
            continue;
        for (const Record& entry : GetCityData::FirmsDataByData(place)) {
            int& total = totals[FirmName(entry)];
            total = saturatingAdd(total, totalControl(entry));
        }
    }
    // Stable, so firms with equal totals keep the order in which the cities brought them up.
    std::ranges::stable_sort(totals, std::greater{}, &StringIntMap::value_type::second);
    return totals;
}

int returnPlayerFirmRank() {
    const StringIntMap ranking = returnFirmRankDic();
    // A player without an entry gets the place after the last firm: 4 if three are ranked.
    return static_cast<int>(ranking.find(playerFirm) - ranking.begin()) + 1;
}

std::int64_t PlayerTotalZhangkong() {
    return returnFirmRankDic().get(playerFirm);
}

} // namespace shanghaoRankWindowClass

/*
 * Runs the envoy's aid to cities. The slots lie in game().YuanzhuData, and the envoy's charm
 * decides how many of them, counted from the front, are open. The monthly YuanzhuCheck first
 * closes the slots beyond that number, then advances and charges each open slot whose city can be
 * paid for. Progress that passes 100 is turned into contribution for the city.
 */
#include "firm/rules/city_aid.h"

#include "core/rules/awards.h"
#include "core/rules/city_data.h"
#include "core/rules/ledger.h"
#include "core/rules/notices.h"
#include "core/rules/people_data.h"
#include "core/rules/rule_tables.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "firm/rules/firm_data.h"
#include "firm/rules/techs.h"

#include <algorithm>
#include <span>

namespace {

constexpr float fullProgress = 100;
constexpr int monthlyCostPerRank = 2000;

Record envoy() {
    return GetFirmData::officer(choosePeopleTypeEnum::Shizhe);
}

// A view of the stored slots, not a copy, so changes made through it persist. A charm of 37 opens
// 37 / 10 = 3 slots. The clamp gives 0 as long as the slots have not been created.
std::span<YuanzhuDataClass> openSlots() {
    using namespace ShanghaoYuanzhuWindowClass;
    const std::span slots = game().YuanzhuData;
    const int open = std::clamp(MeiliToYuanzhuMax(ShizheMeili()), 0, static_cast<int>(slots.size()));
    return slots.first(static_cast<std::size_t>(open));
}

/// The progress is lost with the slot, so the player learns why: the envoy left, or their charm (an illness lowers it)
/// no longer opens as many slots.
void tellAidClosed(const std::string& cityName, std::size_t openSlots) {
    const Record serving = envoy();
    const std::string city = colored(trans(cityName), textColor::sideMessageEmphasis);
    notices::sideMessage(
        serving.empty()
            ? trans("没有使者，{CityName}的援助已停止，进度清零", {{"CityName", city}})
            : trans(
                  "使者魅力只有{Value}，只能开启{Max}个城市栏位，{CityName}的援助已停止，进度清零",
                  {{"Value", GetPeopleData::Meili(serving)}, {"Max", static_cast<int>(openSlots)}, {"CityName", city}}),
        cityName);
}

} // namespace

void YuanzhuDataClass::ChangeProgress(float ChangeValue) {
    // Exactly 100 does not pay out yet. The surplus is kept: 70 + 45 = 115 pays once and leaves
    // 15. A call pays out at most once, however large the change.
    Progress += ChangeValue;
    if (Progress <= fullProgress)
        return;
    Progress -= fullProgress;
    const float gain = GetFirmTech::currentEffect(ShanghaoKejiEnum::Yuanzhuli);
    getAward::AddGongxian(toInt(gain), CityName);
    const auto stressed = [](const std::string& text) { return colored(text, textColor::sideMessageEmphasis); };
    // The total is read after the contribution was added, so the message shows the new value.
    notices::sideMessage(trans("经过一段时间的援助，{CityName}贡献+{Value}(当前贡献{Value2})",
                               {{"CityName", stressed(trans(CityName))},
                                {"Value", stressed(numberText(gain))},
                                {"Value2", stressed(numberText(GetCityData::GongxianByName(CityName)))}}));
}

namespace ShanghaoYuanzhuWindowClass {

int MeiliToYuanzhuMax(int Meili) {
    return std::min(YuanzhuMax, Meili / EveryYuanzhuByMeili);
}

int ShizheMeili() {
    return GetPeopleData::Meili(envoy());
}

float YuanzhuEffect(int Shangxue) {
    return MathClass::FloatPointNums(static_cast<float>(Shangxue), 0);
}

int YuanzhuCostMonth(std::string_view CityName) {
    // An empty slot is priced at 0 without looking up a rank, as there is no city to look up.
    if (CityName == "none")
        return 0;
    // Rank 0 costs 2000 a month and rank 2 costs 3 * 2000 = 6000.
    return monthlyCostPerRank * (1 + compareCityRankClass::rankToInt(GetCityData::RankByName(CityName)));
}

// Counts the occupied open slots in full, including one that YuanzhuCheck would pass over for lack
// of cash.
int RetuanTotalCostMonth() {
    int total = 0;
    for (const YuanzhuDataClass& slot : openSlots())
        total += YuanzhuCostMonth(slot.CityName);
    return total;
}

StringList YuanzhuCityList() {
    StringList cities;
    for (const YuanzhuDataClass& slot : openSlots())
        cities.push_back(slot.CityName);
    return cities;
}

float monthlyProgress() {
    return YuanzhuEffect(GetPeopleData::Shangxue(envoy()));
}

void YuanzhuDataInit() {
    if (game().YuanzhuData.empty())
        game().YuanzhuData.resize(YuanzhuMax);
    // Taken after the resize, since the number of open slots is limited by the slots that exist.
    const std::size_t open = openSlots().size();
    for (YuanzhuDataClass& closed : std::span(game().YuanzhuData).subspan(open)) {
        // The message needs the city's name, so it goes out before the slot is emptied.
        if (closed.CityName != "none")
            tellAidClosed(closed.CityName, open);
        closed.RemoveCityName();
    }
}

void YuanzhuCheck() {
    YuanzhuDataInit();
    const float progress = monthlyProgress();
    for (YuanzhuDataClass& slot : openSlots()) {
        const int cost = YuanzhuCostMonth(slot.CityName);
        // The balance is read afresh for each slot, as earlier ones have already been paid. With
        // 7000 in cash and costs of 4000, 6000 and 2000, the first is served, the second is passed
        // over and the third is served from the remaining 3000.
        if (slot.CityName == "none" || game().money < static_cast<float>(cost))
            continue;
        slot.ChangeProgress(progress);
        toolClass::addMoney(-cost, moneyType::Yuanzhu);
    }
}

} // namespace ShanghaoYuanzhuWindowClass

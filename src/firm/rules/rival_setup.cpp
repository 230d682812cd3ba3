/*
 * Creates the rivals of a new game and leaves those of a loaded one alone. Provinces are shared
 * out first, since they decide where a rival starts and where it may found branches. Each rival's
 * record then holds all that its journey and trade build on.
 */
#include "firm/rules/rival_setup.h"

#include "core/rules/city_data.h"
#include "core/rules/map_nodes.h"
#include "core/rules/random_picks.h"
#include "core/state/game_data.h"
#include "core/state/records/rival.h"
#include "core/state/session.h"
#include "firm/rules/firm_data.h"

namespace firmTool {
namespace {

constexpr float startingLoad = 100;
constexpr float startingPower = 400;

/// Who owns each province. A rival starts in the first of its provinces and spreads through them in this order.
const StringMap EnemyFirmDefaultyBelong{
    {"huanghefu", "guangyuan"}, {"beifangfu", "guangyuan"}, {"huangchengfu", "daheng"}, {"zhongyuanfu", "daheng"},
    {"dongfangfu", "tianyuan"}, {"dongnanfu", "tianyuan"},  {"changjiangfu", "fulu"},   {"nanfangfu", "fulu"},
    {"tianfu", "caifeng"},      {"xinanfu", "caifeng"}};

/// The far west goes to whichever rival the player grows up beside.
StringMap provinceOwners() {
    StringMap owners = EnemyFirmDefaultyBelong;
    // A home province without an owner in the table leaves the far west unowned. With a home in
    // tianfu, caifeng holds four provinces instead of two. The owner is copied, so it holds while
    // entries are added to the map.
    if (const std::string neighbour = owners.get(GetCityData::FuString(game().playerBase)); !neighbour.empty())
        for (const char* province : {"xiyufu", "tubofu"})
            owners[province] = neighbour;
    return owners;
}

Record newRival(std::string_view id, const StringMap& owners) {
    StringList provinces;
    StringList cities;
    for (const auto& [province, owner] : owners) {
        if (owner != id)
            continue;
        provinces.push_back(province);
        // Cities are collected province by province, and a rival founds its next branch in the
        // first one on this list that it can afford, so those of its first province come up first.
        std::ranges::move(FindClass::AllCityListByFu(province, false), std::back_inserter(cities));
    }
    // Each rival needs a province, and its first province needs a city of rank "cun". The start is
    // read before the list of provinces is moved into the record.
    const std::string start = FindClass::RankCityListByFu(provinces.at(0), "cun").at(0);
    const MapPoint position = mapNodePosition(start);
    // With no goods and no money, a rival only buys at its first stop; it can earn and found a
    // branch from the second. The target "none" makes its journey choose a destination.
    return Record()
        .set(rival::nowPosX, position.x)
        .set(rival::nowPosY, position.y)
        .set(rival::nowPosZ, mapNodeDepth)
        .set(rival::GoodData, {})
        .set(rival::LoadMax, startingLoad)
        .set(rival::BuyMax, 0)
        .set(rival::BaseFuLsit, std::move(provinces))
        .set(rival::InCity, start)
        .set(rival::Moving, false)
        .set(rival::TargetCity, "none")
        .set(rival::Money, 0)
        .set(rival::TotalMoeny, 0)
        .set(rival::Zhangkongli, startingPower)
        .set(rival::HaveFirmCityList, {})
        .set(rival::WaitFirmCityList, std::move(cities))
        .set(rival::CityGongxian, {})
        .set(rival::TotalGongxian, 0);
}

void enterPlayerInEveryMarket() {
    for (const CityStaticRecord& place : staticData::cityDataStatic) {
        if (place.cityName == staticData::capital)
            continue;
        // Only an empty market gets the entry. Rivals are appended when they found a branch, so
        // the player's firm stays ahead of them.
        if (RecordList& firms = GetCityData::FirmsDataByName(place.cityName); firms.empty())
            firms.push_back(newCityFirm(playerFirm));
    }
}

void foundRivals() {
    const StringMap owners = provinceOwners();
    for (const RivalOrigin& origin : enemyFirmNameOrigin)
        game().EnemyData[origin.id] = newRival(origin.id, owners);
    enterPlayerInEveryMarket();
    // Growth speeds that are already there are kept; otherwise each rival draws its own between
    // 0.75 and 1.25.
    if (game().EnemyFirmGrowSpeed.empty())
        for (const RivalOrigin& origin : enemyFirmNameOrigin)
            game().EnemyFirmGrowSpeed[origin.id] = RandomClass::ReturnRangeRandomFloat(0.75f, 1.25f);
}

} // namespace

int EnemyFirmIndex(std::string_view firm) {
    const auto origin = std::ranges::find(enemyFirmNameOrigin, firm, &RivalOrigin::id);
    // The position in enemyFirmNameOrigin counts from 0, so the first rival gets 1. Any name not
    // found there gives 0, so reordering the list renumbers the rivals.
    return origin == enemyFirmNameOrigin.end() ? 0 : static_cast<int>(origin - enemyFirmNameOrigin.begin()) + 1;
}

void InitEnymyFirm() {
    if (game().EnemyData.empty())
        foundRivals();
    // The event is sent for loaded rivals too, as their caravans must also be put on the map.
    session().events.emplace_back(event::RivalsFounded{});
}

} // namespace firmTool

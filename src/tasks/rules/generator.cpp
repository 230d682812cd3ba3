/*
 * Builds the task boards of all cities except the capital. Each board gets one letter to a city
 * within range, followed by three requests for goods that the city does not sell. Distance sets a
 * letter's pay and prizes, while the city's rank sets a request's goods, amounts and prizes. Both
 * kinds fill a draft, share `rollPrize` for the optional treasure or item, and go through
 * `AddNewRenwuDic` onto the board.
 */
#include "tasks/rules/generator.h"

#include "core/rules/city_data.h"
#include "core/rules/goods_tiers.h"
#include "core/rules/list_tools.h"
#include "core/rules/map_nodes.h"
#include "core/rules/random_picks.h"
#include "core/rules/world_tables.h"
#include "core/services/dialogue.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/city.h"
#include "market/rules/city_records.h"
#include "people/rules/items.h"
#include "people/rules/treasures.h"
#include "tasks/rules/task_record.h"

#include <array>

namespace GeneraRenwuClass2_0 {
namespace {

constexpr float letterRange = 100;
constexpr int letterPayPerMapUnit = 50;
constexpr std::array SongXinTarget{speaker::postmaster, speaker::innkeeper};

constexpr int requestsPerBoard = 3;
/// A request pays this many times the base price of its goods.
constexpr int requestPayFactor = 3;
constexpr int unitsPerContribution = 3;

/// The levels, 1 to 3, of the treasure and of the item that a task may carry; 0 for none.
struct PrizeLevels {
    int treasure = 0;
    int item = 0;
};

struct LetterBand {
    int contribution;
    PrizeLevels prizes;
};

// Each limit belongs to the farther band: 19.9 map units earn 1 contribution and no prize, 20 earn
// 2 with level 1 prizes, and 45 earn 3 with an item of level 2.
LetterBand letterBand(float distance) {
    if (distance < 20)
        return {1, {}};
    return distance < 45 ? LetterBand{2, {1, 1}} : LetterBand{3, {1, 2}};
}

/// What the cities of one rank ask for and offer.
struct RequestTerms {
    // One goods tier for each request on the board, picked by the request's index: a village's
    // third request, index 2, is of tier 1.
    std::array<int, requestsPerBoard> tiers;
    int fewestUnits;
    int mostUnits;
    PrizeLevels prizes;
};

const OrderedMap<std::string, RequestTerms> termsByRank{
    {"cun", {{0, 0, 1}, 5, 9, {0, 1}}},   {"zhen", {{0, 1, 2}, 10, 14, {1, 1}}}, {"xian", {{1, 2, 3}, 15, 23, {1, 1}}},
    {"jun", {{2, 3, 4}, 22, 27, {2, 2}}}, {"zhou", {{3, 4, 5}, 25, 34, {3, 3}}},
};

/// A county offers the prizes of the rank above it one time in three.
PrizeLevels drawPrizeLevels(std::string_view rank) {
    // The range includes both ends here, unlike that of `engine::randomInt`, so 2 is one result of
    // three. Other ranks skip the draw.
    const bool generous = rank == "xian" && RandomClass::ReturnRangeRandomInt(0, 2) >= 2;
    return termsByRank.at(generous ? "jun" : rank).prizes;
}

std::string drawCandidate(const std::array<const StringList*, 3>& pools, int level) {
    // Levels start at 1 and the pools at index 0. Level 0 has to be caught first, or it would
    // index before the first pool.
    return level == 0 ? std::string(tasks::none) : randomElement(*pools.at(level - 1));
}

// Grants one prize at most: rolls 1 to 8 give the treasure, 10 to 30 the item, and 9 or anything
// above 30 nothing. That makes 8 and 21 chances in 100. A level of 0 turns its share of the rolls
// into no prize: a village has treasure level 0, so a roll of 5 there brings nothing.
void rollPrize(tasks::Draft& draft, PrizeLevels levels) {
    using namespace BaowuWindowClass;
    using namespace DaojuWindowClass;
    constexpr int lastTreasureRoll = 8;
    constexpr int firstItemRoll = 10;
    constexpr int lastItemRoll = 30;

    const std::string treasure = drawCandidate({&BaowuLevel1, &BaowuLevel2, &BaowuLevel3}, levels.treasure);
    const std::string item = drawCandidate({&DaojuLevel1, &DaojuLevel2, &DaojuLevel3}, levels.item);
    const int roll = RandomClass::ReturnRangeRandomInt(1, 100);
    if (roll <= lastTreasureRoll)
        draft.BaowuAward = treasure;
    else if (roll >= firstItemRoll && roll <= lastItemRoll)
        draft.DaojuAward = item;
}

// Removing what is on sale in the city keeps the player from filling the request on the spot. The
// tier must hold at least one good that the city does not sell, since the draw is made from what
// remains.
std::string drawGoodNotSoldIn(std::string_view cityName, int tier) {
    const StringList& onSale = addCityData::CityGoodReferen.at(cityName);
    StringList goods = GoodGongXianLevel(tier);
    std::erase_if(goods, [&](const std::string& good) { return listToolClass::listContainString(onSale, good); });
    return randomElement(goods);
}

RecordList newBoard(const std::string& cityName) {
    RecordList board;
    GeneraSongXinTask(board, cityName, ReturnNotTooLongRandomCityName(cityName));
    const std::string rank = GetCityData::RankByName(cityName);
    for (int index = 0; index < requestsPerBoard; ++index)
        generaRandomGood(board, rank, index, cityName);
    return board;
}

} // namespace

void generaNewRenwu() {
    for (const Record& place : game().cityData) {
        RecordList& board = place.edit(city::TaskData);
        // The capital is skipped and its list left as it is. Elsewhere the whole board is
        // replaced, including offers that nobody took.
        if (!GetCityData::IsChangAn(place))
            board = newBoard(place.get(city::cityName));
    }
}

std::string ReturnNotTooLongRandomCityName(std::string_view CurrentCityName) {
    return RandomClass::RandomCityName(CurrentCityName, letterRange);
}

void GeneraSongXinTask(RecordList& TaskData, const std::string& NowCityName, const std::string& TargetCityName) {
    const float distance = mapDistance(NowCityName, TargetCityName);
    const LetterBand band = letterBand(distance);

    tasks::Draft letter;
    rollPrize(letter, band.prizes);
    letter.RenwuType = RenwuTypeEnum::SongXin;
    letter.GetTaskCityName = NowCityName;
    letter.TargetCityName = TargetCityName;
    letter.TargetPeople = randomElement(SongXinTarget);
    letter.TaskName = trans("送信给{CityName}的{PeopleName}",
                            {{"CityName", trans(TargetCityName)}, {"PeopleName", trans(letter.TargetPeople)}});
    letter.TaskText = letter.TaskName;
    // The distance becomes a whole number before it is multiplied, so the pay is a multiple of 50:
    // a distance of 33 pays 1650.
    letter.MoneyAward = toInt(distance) * letterPayPerMapUnit;
    letter.GongxianAward = band.contribution;
    AddNewRenwuDic(TaskData, letter);
}

void generaRandomGood(RecordList& TaskData, std::string_view rank, int index, const std::string& CityName) {
    // `rank` must be a key of the table and `index` must lie from 0 to 2, as there are three tiers
    // per rank.
    const RequestTerms& terms = termsByRank.at(rank);

    tasks::Draft request;
    request.RenwuType = RenwuTypeEnum::NeedGood;
    request.GetTaskCityName = CityName;
    request.NeedGood = drawGoodNotSoldIn(CityName, terms.tiers.at(index));
    request.NeedNum = engine::randomInt(terms.fewestUnits, terms.mostUnits + 1);
    rollPrize(request, drawPrizeLevels(rank));
    request.TaskName =
        trans("购买{Number}{GoodName}至{CityName}",
              {{"Number", request.NeedNum}, {"GoodName", trans(request.NeedGood)}, {"CityName", trans(CityName)}});
    request.TaskText = trans("请为{CityName}带来以下急需商品", {{"CityName", trans(CityName)}});
    // Twelve units with a base value of 100 pay 12 * 100 * 3 = 3600. The base value is used, so
    // prices in the markets do not affect the reward.
    request.MoneyAward = request.NeedNum * staticData::goodsBaseValue(request.NeedGood) * requestPayFactor;
    // Rounded down: 14 units earn 4, and a village's 5 to 9 units earn 1 to 3.
    request.GongxianAward = request.NeedNum / unitsPerContribution;
    AddNewRenwuDic(TaskData, request);
}

} // namespace GeneraRenwuClass2_0

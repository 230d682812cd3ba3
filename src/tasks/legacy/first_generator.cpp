/*
 * Fills one list of delivery tasks per city rank, then redraws the task window if it is open. A
 * refresh empties the lists and appends tasks rank by rank; each task draws a target city and an
 * order of goods, prices the order at the target and derives fame from the pay. The table of ranks
 * drives both the clearing and the drawing, so the two cover the same lists. A village's first
 * task may swap the drawn order for one fixed by the player's home.
 */
#include "tasks/legacy/first_generator.h"

#include "core/rules/list_tools.h"
#include "core/rules/lookups.h"
#include "core/rules/map_nodes.h"
#include "core/rules/random_picks.h"
#include "core/rules/world_tables.h"
#include "core/services/scene_objects.h"
#include "core/services/texts.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/city.h"
#include "core/state/records/legacy_task.h"
#include "market/rules/selling_price.h"
#include "tasks/rules/task_pools.h"

#include <fmt/format.h>

void GeneraRenwuClass2_0::refreshRenwu() {
    if (isWindowOpen("getRenwuWindow"))
        Refresh(windowManagerClass::FindWindowByName("getRenwuWindow"));
}

namespace generaRenwuClass {
namespace {

constexpr int tasksPerRank = 3;
constexpr float beginnersRange = 40;
constexpr int firstTaskUnits = 20;
constexpr float payFactor = 1.5f;

struct RankTerms {
    std::string_view label;
    RecordList GameData::*list;
    const StringList* cities;
    const StringList* goods;
    int minNum;
    int maxNum;
};

// The keys are the ranks that `generaNewRenwu` accepts, and the last two numbers are the fewest
// and the most units, both included. The table stores addresses of the city and goods lists and
// not their contents, so the lists are read when a task is drawn, not while this table is
// initialised.
const OrderedMap<std::string, RankTerms> termsByRank{
    {"cun", {"村级", &GameData::cunRenwuData, &cunList, &cunGood, 15, 20}},
    {"zhen", {"镇级", &GameData::zhenRenwuData, &zhenList, &zhenGood, 21, 24}},
    {"xian", {"县级", &GameData::xianRenwuData, &xianList, &xianGood, 26, 30}},
    {"jun", {"郡级", &GameData::junRenwuData, &junList, &junGood, 31, 39}},
    {"zhou", {"州级", &GameData::zhouRenwuData, &zhouList, &zhouGood, 40, 45}},
};

/// So many units of a good, for a city. A first task may name no good.
struct Order {
    std::string target;
    StringList goods;
    int units = firstTaskUnits;
};

// The entries leave out `units`, so each asks for the default of 20. These orders bypass the price
// and market filter that random goods go through.
const OrderedMap<std::string, Order> firstOrderByHome{
    {"jianan", {"danyang", {"zhi"}}},       {"qiao", {"danyang", {"zhi"}}},
    {"zangke", {"lingling", {"daogu"}}},    {"puan", {"lingling", {"mucai"}}},
    {"daner", {"lingling", {"mucai"}}},     {"lingling", {"zangke", {"zhi"}}},
    {"lintao", {"zangke", {"xiaomai"}}},    {"shengzhou", {"yunzhong", {"xiaomai"}}},
    {"yunzhong", {"shengzhou", {"daogu"}}}, {"danyang", {"jianan", {"daogu"}}},
};

/// The pools also hold goods that have no price, and so cannot be paid for.
Order generaRandomGood(const std::string& targetCityName, StringList rangeGood, int minNum, int maxNum) {
    const RecordList market = dataToolClass::findCityData(targetCityName).get(city::goods);
    // Drops what the target city already has in its market, so that a request is for something it
    // lacks.
    std::erase_if(rangeGood, [&](const std::string& good) {
        return !staticData::findGood(good) || !findRecord(market, cityGood::goodName, good).empty();
    });
    // The upper bound of `randomInt` is exclusive, hence the `+ 1`: a village's 15 and 20 give 15
    // to 20 units.
    return {targetCityName, {randomElement(rangeGood)}, engine::randomInt(minNum, maxNum + 1)};
}

Order firstOrder(const std::string& drawnTarget) {
    const std::string& home = game().playerBase;
    // A home outside the table keeps the drawn city but names no good, which makes the pay and the
    // fame 0.
    return firstOrderByHome.contains(home) ? firstOrderByHome.at(home) : Order{drawnTarget, {}};
}

int payFor(const Order& order) {
    int money = 0;
    for (const std::string& good : order.goods) {
        // Priced at the target, where the goods are to go, and not at home. A price of 100 for 20
        // units gives 2000, and the factor raises that to 3000.
        const int value = saturatingMultiply(dataToolClass::findSellValueInCity(good, order.target), order.units);
        money += toInt(static_cast<float>(value) * payFactor);
    }
    return money;
}

} // namespace

void refreshRenwu() {
    for (const auto& [rank, terms] : termsByRank)
        (game().*terms.list).clear();
    // This list has no entry in `termsByRank`, so it has to be emptied separately, and nothing
    // here refills it.
    game().huangRenwuData.clear();
    for (int pass = 0; pass < tasksPerRank; ++pass)
        for (const auto& [rank, terms] : termsByRank)
            generaNewRenwu(rank, pass == 0 && game().firstTaskFinger);
    GeneraRenwuClass2_0::refreshRenwu();
}

void generaNewRenwu(std::string_view rank, bool firstTask) {
    const RankTerms& terms = termsByRank.at(rank);
    const bool village = rank == "cun";
    const std::string target = village ? returnRandomCityName() : randomElement(*terms.cities);
    Order order = generaRandomGood(target, *terms.goods, terms.minNum, terms.maxNum);
    // The random order has been drawn by now and is discarded. Its target still matters as the
    // fallback for a home without a fixed order. Other ranks ignore `firstTask`.
    if (village && firstTask)
        order = firstOrder(target);

    const int money = payFor(order);
    (game().*terms.list)
        .emplace_back()
        .set(legacyTask::name,
             fmt::format("{}{}{}({})", trans(order.target), trans("blank"), trans("任务"), trans(terms.label)))
        .set(legacyTask::targetLocation, order.target)
        .set(legacyTask::goodList, order.goods)
        .set(legacyTask::needList, IntList{order.units})
        .set(legacyTask::award, StringIntMap{{"money", money}, {"fame", fameFor(money)}});
}

std::string returnRandomCityName() {
    if (game().title > 0)
        return randomElement(cunList);
    const auto distance = [](const std::string& village) { return mapDistance(game().playerBase, village); };
    StringList near = cunList;
    std::erase_if(near, [&](const std::string& village) { return distance(village) > beginnersRange; });
    // With no village in range the nearest one is taken, so a new trader gets a target wherever
    // home is. This needs `cunList` to hold at least one village.
    return near.empty() ? std::ranges::min(cunList, {}, distance) : randomElement(near);
}

// One point for each full 5000 up to 100 points, then a tenth of the rest, rounded down. Pay of
// 750000 makes 150 points, of which 50 are over the limit, so the fame is 100 + 5 = 105.
int fameFor(int money) {
    constexpr int moneyPerPoint = 5000;
    constexpr int fullRateUpTo = 100;
    const int points = money / moneyPerPoint;
    return points <= fullRateUpTo ? points : fullRateUpTo + (points - fullRateUpTo) / 10;
}

} // namespace generaRenwuClass

/*
 * Keeps the cargo as one lot for each good, together with its average cost, the books of value
 * bought and sold, and the asset total. Gains and losses of units pass through `changeCargo`,
 * which alters or creates the lot, then refreshes the assets and queues the events for cargo and
 * tasks. A priced change first books its value and works out the new average, while the lot still
 * has its old count.
 */
#include "core/rules/caravan_cargo.h"

#include "core/rules/header.h"
#include "core/rules/ledger.h"
#include "core/rules/list_tools.h"
#include "core/rules/rare_treasure_list.h"
#include "core/rules/static_data.h"
#include "core/rules/world_tables.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/cargo.h"
#include "core/state/session.h"

namespace {

Record findInCargo(std::string_view goodName) {
    return findRecord(game().playerGoodsData, cargo::goodName, goodName);
}

/// The sum over the lots of their units times `perUnit(lot)`.
template <class PerUnit>
int total(const RecordList& lots, PerUnit perUnit) {
    // Summed in 64 bits and narrowed once at the end, as units times cost can pass the range of
    // int.
    std::int64_t sum = 0;
    for (const Record& lot : lots)
        sum += std::int64_t{lot.get(cargo::goodCount)} * perUnit(lot);
    return toInt(sum);
}

void enterInValueBook(std::string_view goodName, int count, int cost) {
    if (count == 0)
        return;
    // The sign picks the book and the amount goes in as a positive value: -5 units at 30 add 150
    // to `sellGoodValueRecord`.
    int& entry = (count > 0 ? game().buyGoodValueRecord : game().sellGoodValueRecord)[goodName];
    entry = toInt(entry + std::abs(std::int64_t{count}) * cost);
}

/// Units that come without a price count at the average so far.
int averageCostWith(const Record& lot, int added, float cost) {
    // 10 units held at 20 and 5 more at 50 give (200 + 250) / 15 = 30. The same 5 at cost 0 count
    // at 20 each, so the average stays 20.
    const int held = lot.get(cargo::goodCount);
    const int oldCost = lot.get(cargo::goodCost);
    const float addedCost = cost == 0 ? static_cast<float>(oldCost) : cost;
    return toInt((static_cast<float>(std::int64_t{held} * oldCost) + addedCost * static_cast<float>(added)) /
                 static_cast<float>(held + added));
}

void changeCargo(std::string_view goodName, int count, int costIfNew) {
    // Taking units of a good that is not held creates no lot, so none starts at 0 or below.
    if (const Record lot = findInCargo(goodName); !lot.empty())
        cargoLots::changeCount(game().playerGoodsData, lot, count);
    else if (count > 0)
        game().playerGoodsData.push_back(cargoLots::newLot(goodName, count, costIfNew));

    // Must follow the change, since the asset total is summed from the lots as they now stand.
    dataToolClass::refreshGoodAssest();
    session().events.emplace_back(event::CargoChanged{});
    UIClass::RefreshUITopRight();
    session().events.emplace_back(event::TasksChanged{});
}

} // namespace

namespace cargoLots {

Record newLot(std::string_view goodName, int count, int cost) {
    return Record().set(cargo::goodName, goodName).set(cargo::goodCount, count).set(cargo::goodCost, cost);
}

void changeCount(RecordList& lots, const Record& lot, int change) {
    if (lot.add(cargo::goodCount, change) < 1)
        std::erase(lots, lot);
}

int totalUnits(const RecordList& lots) {
    return total(lots, [](const Record&) { return 1; });
}

} // namespace cargoLots

void strikeOffTreasures(std::string_view goodName, int count) {
    StringIntMap& tally = game().playerZhenbaoData;
    // A treasure without an entry is not given one, and the tally stops at 0: 2 less 5 leaves 0.
    if (isRareTreasure(goodName) && tally.contains(goodName))
        tally[goodName] = std::max(0, tally[goodName] - count);
}

namespace dataToolClass {

void changePlayerGoodsData(std::string_view goodName, int goodCount, float goodCost) {
    enterInValueBook(goodName, goodCount, toInt(goodCost));
    // The average comes before `changeCargo`, because `averageCostWith` takes the lot's count as
    // the units held so far; the other way round the new ones would count twice. A sale leaves the
    // average alone.
    if (const Record lot = findInCargo(goodName); !lot.empty() && goodCount > 0)
        lot.set(cargo::goodCost, averageCostWith(lot, goodCount, goodCost));
    changeCargo(goodName, goodCount, toInt(goodCost));
}

void changePlayerGoodsOnly(std::string_view goodName, int goodCount) {
    changeCargo(goodName, goodCount, 0);
}

void refreshGoodAssest() {
    game().goodAsset = goodMenuWindowClass::calTotalGoodValue();
    // Books nothing, but has the ledger look for a milestone or a title that the new total has earned.
    toolClass::addMoney(0, moneyType::buyGood);
}

void lostSomeGoods(int lostNum) {
    while (lostNum > 0 && !game().playerGoodsData.empty()) {
        // Kept in a variable of its own because `changePlayerGoodsOnly` takes an emptied lot off
        // the list. Losing 8 from lots of 5 and 10 uses up the first, then takes 3 from the
        // second.
        const Record lot = game().playerGoodsData.front();
        const int lost = std::min(lostNum, lot.get(cargo::goodCount));
        strikeOffTreasures(lot.get(cargo::goodName), lost);
        changePlayerGoodsOnly(lot.get(cargo::goodName), -lost);
        lostNum -= lost;
    }
}

int returnTeamGoodCount() {
    return cargoLots::totalUnits(game().playerGoodsData);
}

int findSomeGoodNum(std::string_view findGoodName) {
    return findInCargo(findGoodName).get(cargo::goodCount);
}

int FindSomeGoodCost(std::string_view findGoodName) {
    return findInCargo(findGoodName).get(cargo::goodCost);
}

} // namespace dataToolClass

namespace goodMenuWindowClass {

int calTotalGoodValue() {
    return total(game().playerGoodsData, [](const Record& lot) { return lot.get(cargo::goodCost); });
}

void checkBlankGood() {
    // Works on the list directly, so unlike `changeCargo` it neither refreshes the asset total nor
    // queues an event.
    std::erase_if(game().playerGoodsData, [](const Record& lot) {
        return DictionaryExtensionClass::getString(lot, cargo::goodName.name) == "";
    });
}

} // namespace goodMenuWindowClass

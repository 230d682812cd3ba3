/*
 * Compares the running game with rules that must hold whatever the player has done, and throws on
 * the first one broken. The state check goes through cash, goods, posts and city markets, in that
 * order. The check of the head belongs to moments when no heir is being chosen. The check of the
 * save writes to the last slot, replacing what was there, then reads it back and compares the two
 * games as JSON.
 */
#include "monkey/invariants.h"

#include "clock/rules/save_check.h"
#include "core/rules/lookups.h"
#include "core/services/storage/save_files.h"
#include "core/state/game_data.h"
#include "core/state/records/cargo.h"
#include "core/state/records/city.h"
#include "core/state/records/city_firm.h"
#include "core/state/records/person.h"
#include "core/state/state_json.h"
#include "firm/rules/shares.h"
#include "player/failure.h"

#include <algorithm>
#include <cmath>
#include <set>

using play::Failure;

namespace monkey {
namespace {

void checkGoods() {
    // Negative cash passes here; only infinity and NaN fail.
    if (!std::isfinite(game().money))
        throw Failure("The cash is {}.", game().money);
    for (const RecordList* store : {&game().playerGoodsData, &game().wareHouseGoodsData})
        for (const Record& good : *store)
            if (good.get(cargo::goodCount) < 0)
                throw Failure("The player has {} of {}.", good.get(cargo::goodCount), good.get(cargo::goodName));
}

void checkPosts() {
    IntList holders{game().subLeaderID1, game().subLeaderID2, game().HuweiID,    game().XiangdaoID,
                    game().KuaijiID,     game().ChushiID,     game().GongjiangID};
    for (const StringIntMap* posts : {&game().ShanghaoGaoguan, &game().ZhanguiIDList})
        for (const auto& [post, holder] : *posts)
            holders.push_back(holder);

    std::set<int> seen;
    for (const int id : holders) {
        // Zero marks a post without a holder. It must be skipped before the set sees it, or two
        // vacant posts would count as one person holding both.
        if (id == 0)
            continue;
        if (!seen.insert(id).second)
            throw Failure("Person {} holds two posts.", id);
        // An empty record means that the id finds nobody, so that is tested before the dead flag
        // is read.
        if (const Record holder = FindClass::FindPeopleWithID(id); holder.empty() || holder.get(person::dead))
            throw Failure("Person {} holds a post, but is dead or gone.", id);
    }
}

// Sums what the firms of one city control of a good. A firm without the map, or without the good
// in it, adds nothing.
std::int64_t controlOf(const RecordList& firms, const std::string& good) {
    std::int64_t total = 0;
    for (const Record& entry : firms)
        if (const StringIntMap* control = entry.find(cityFirm::Zhangkong); control && control->contains(good))
            total += control->at(good);
    return total;
}

void checkMarkets() {
    for (const Record& place : game().cityData) {
        // Null if the city has no list of firms, and then only its stock is checked.
        const RecordList* firms = place.find(city::FirmsData);
        for (const Record& good : place.get(city::goods)) {
            const std::string& name = good.get(cityGood::goodName);
            if (good.get(cityGood::inventory) < 0)
                throw Failure("{} has a negative stock of {}.", place.get(city::cityName), name);
            if (firms && controlOf(*firms, name) > firmTool::marketVolume(name))
                throw Failure("The firms of {} control more {} than its market holds.", place.get(city::cityName),
                              name);
        }
    }
}

} // namespace

void checkState() {
    checkGoods();
    checkPosts();
    checkMarkets();
}

void checkHead() {
    const Record head = dataToolClass::returnBossData();
    if (head.empty() || head.get(person::dead))
        throw Failure("The family has no living head, and no heir is being chosen.");
}

void checkSave() {
    constexpr int lastSlot = storage::slotCount - 1;
    // As the game saves: what its load would refuse is never written, and the player could save nothing more.
    try {
        storage::writeSave(lastSlot, checkedSave(game()));
    } catch (const ImpossibleGame& refusal) {
        throw Failure("The game cannot be saved, since its load would refuse it: {}", refusal.what());
    }
    const std::string saved = stateToJson(game());
    const std::string loaded = stateToJson(storage::readSlot(lastSlot));
    if (saved == loaded)
        return;
    constexpr std::size_t context = 120;
    // If one text is just the start of the other, the mismatch lies at the shorter one's end,
    // which substr still accepts. The excerpt begins up to 120 characters earlier: a difference at
    // 500 shows 380 to 619, and one at 50 shows 0 to 239.
    const auto difference = static_cast<std::size_t>(std::ranges::mismatch(saved, loaded).in1 - saved.begin());
    throw Failure("A save does not load back equal, at: {}",
                  saved.substr(difference - std::min(difference, context), 2 * context));
}

} // namespace monkey

#include "frontend/saves/slots.h"

#include "core/rules/people_data.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "core/state/settings.h"
#include "engine/platform/log.h"
#include "frontend/saves/save_check.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

std::string headName(const GameData& data) {
    const auto isHead = [&](const Record& member) { return member.get(person::ID) == data.bossID; };
    const auto head = std::find_if(data.familyData.rbegin(), data.familyData.rend(), isHead);
    return head == data.familyData.rend() ? "" : GetPeopleData::Name(*head);
}

} // namespace

SlotSummary summariseSlot(int slot) {
    if (!storage::slotExists(slot)) {
        return {};
    }
    try {
        const GameData data = readPlayableSlot(slot);
        return {.state = SlotSummary::State::saved,
                .date = data.date,
                .saveTime = timeOrRecorded(data.saveTime, slot, slotSummary::saveTime),
                .playTime = timeOrRecorded(data.playTime, slot, slotSummary::gameTime),
                .money = data.money,
                .title = data.title,
                .bossName = headName(data)};
    } catch (const std::exception& error) {
        engine::logWarning(fmt::format("Slot {} cannot be read: {}", slot, error.what()));
        return {.state = SlotSummary::State::damaged};
    }
}

engine::Ticks timeOrRecorded(engine::Ticks own, int slot, Key<std::int64_t> key) {
    if (own != 0) {
        return own;
    }
    const Record summary = CoverClass::sysData.saveData.get(slot);
    const std::int64_t* recorded = summary.find(key);
    return recorded ? std::max<engine::Ticks>(*recorded, 0) : 0;
}

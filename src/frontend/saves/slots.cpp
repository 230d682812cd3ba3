#include "frontend/saves/slots.h"

#include "clock/rules/save_writing.h"

#include "clock/rules/save_check.h"
#include "core/rules/people_data.h"
#include "core/rules/typed_names.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "engine/platform/log.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

namespace {

std::optional<FileStamp> stampOf(int slot) {
    const std::filesystem::path file = storage::slotFile(slot);
    std::error_code sizeError;
    std::error_code timeError;
    const FileStamp stamp{std::filesystem::file_size(file, sizeError),
                          std::filesystem::last_write_time(file, timeError)};
    return sizeError || timeError ? std::nullopt : std::optional(stamp);
}

bool isUnplayable(int slot) {
    const std::map<int, FileStamp>& unplayable = session().front.lasting.unplayable;
    const auto found = unplayable.find(slot);
    return found != unplayable.end() && stampOf(slot) == found->second;
}

/// The head's name as the game shows it once the save is loaded, plain, and cut before anything lays it out to what
/// the row has room for: a little more than the longest part of a name that a player can type.
std::string headName(const GameData& data) {
    constexpr int longestPart = 12;
    const auto isHead = [&](const Record& member) { return member.get(person::ID) == data.bossID; };
    const auto head = std::find_if(data.familyData.rbegin(), data.familyData.rend(), isHead);
    if (head == data.familyData.rend())
        return "";
    const auto part = [&](Key<std::string> key) {
        const std::string* typed = head->find(key);
        return typed ? plainName(engine::font::drawableOnly(*typed), longestPart) : std::string();
    };
    return GetPeopleData::DisplayName(part(person::nameA), part(person::nameB));
}

} // namespace

SlotSummary summariseSlot(int slot) {
    if (!storage::slotExists(slot)) {
        return {};
    }
    if (isUnplayable(slot)) {
        return {.state = SlotSummary::State::damaged};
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
        engine::logWarning(fmt::format("Slot {} cannot be read: {}", slot, problemLine(error.what())));
        return {.state = SlotSummary::State::damaged};
    }
}

void rememberUnplayable(int slot) {
    if (const std::optional<FileStamp> stamp = stampOf(slot))
        session().front.lasting.unplayable[slot] = *stamp;
}

#include "core/services/storage/save_files.h"

#include "core/services/storage/save_format.h"
#include "core/state/game_data.h"
#include "core/state/settings.h"
#include "engine/platform/platform.h"
#include "formats/files/whole_file.h"

#include <fmt/format.h>

namespace storage {
namespace {

/// Twenty times the size of a late game after a century of play. Merely reading a file costs the slot lists time, so a
/// larger one is refused unread.
constexpr std::size_t maxFileSize = std::size_t{16} << 20;

static_assert(settingRange::lastSlot == slotCount - 1, "the settings may remember any slot");

} // namespace

std::filesystem::path slotFile(int slot) {
    return engine::dataFolder() / fmt::format("save{0}", slot);
}

bool slotExists(int slot) {
    // A slot that cannot even be examined counts as taken, so that nothing writes over it unasked.
    std::error_code ignored;
    return std::filesystem::status(slotFile(slot), ignored).type() != std::filesystem::file_type::not_found;
}

GameData readSlot(int slot) {
    return decodeGame(files::read(slotFile(slot), maxFileSize));
}

void writeSlot(int slot, const GameData& data) {
    writeSave(slot, encode(data));
}

void writeSave(int slot, std::string_view bytes) {
    if (bytes.size() > maxFileSize) {
        throw std::runtime_error("the game is too large to be loaded again");
    }
    files::replace(slotFile(slot), bytes);
}

std::filesystem::path settingsFile() {
    return engine::dataFolder() / "systemData";
}

systemData readSettings() {
    return decodeSettings(files::read(settingsFile(), maxFileSize));
}

void writeSettings(const systemData& settings) {
    files::replace(settingsFile(), encode(settings));
}

std::filesystem::path setSettingsAside() {
    const auto named = [](std::string_view suffix) { return std::filesystem::path(settingsFile()) += suffix; };
    std::filesystem::path aside = named(".damaged");
    std::error_code unknown; // then the move finds out
    for (int earlier = 2; std::filesystem::exists(aside, unknown); ++earlier)
        aside = named(fmt::format(".damaged-{}", earlier));
    std::filesystem::rename(settingsFile(), aside);
    return aside;
}

} // namespace storage

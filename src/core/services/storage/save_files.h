#pragma once

#include <filesystem>
#include <string_view>

struct GameData;
struct systemData;

/// The slot files and the settings file in the data folder. A file that cannot be read or written throws a
/// `std::runtime_error` that says why, and a failed write leaves the previous file as it was.
namespace storage {

inline constexpr int slotCount = 21;
inline constexpr int autosaveSlot = 0;
inline constexpr int noSlot = -1;

/// Where a slot is stored.
std::filesystem::path slotFile(int slot);

/// Whether a slot has a file, sound or damaged.
bool slotExists(int slot);

/// The game in a slot.
GameData readSlot(int slot);

/// Replaces the game in a slot.
void writeSlot(int slot, const GameData& data);

/// Replaces the game in a slot with the bytes of a save.
void writeSave(int slot, std::string_view bytes);

/// Where the settings are stored.
std::filesystem::path settingsFile();

/// The stored settings.
systemData readSettings();

/// Replaces the stored settings.
void writeSettings(const systemData& settings);

/// Moves a settings file that cannot be read out of the way, to "systemData.damaged" or, if an earlier one is there,
/// to "systemData.damaged-2", "-3" and so on, and says where.
std::filesystem::path setSettingsAside();

} // namespace storage

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct GameData;
struct systemData;

/// Games and settings as the bytes of a file. What cannot be converted throws `nrbf::Error`, a `std::runtime_error`.
namespace storage {

/// The bytes of a save, which must leave room within the bounds of a file for `valuesToCome` more values, unshared,
/// that play is about to add.
std::string encode(const GameData& data, std::size_t valuesToCome = 0);

/// The bytes of the settings file.
std::string encode(const systemData& settings);

/// The game in a save. Fields that the bytes lack are zero or empty, not those of a new game; a missing
/// tribute request shows as an empty `GoodName1`.
GameData decodeGame(std::string_view bytes);

/// The settings in a settings file. Fields that the bytes lack are zero, empty or absent, not the defaults.
systemData decodeSettings(std::string_view bytes);

} // namespace storage

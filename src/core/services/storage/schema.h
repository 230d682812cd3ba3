#pragma once

// How the game's types appear in a file; docs/save-format.md describes the same in words.

#include "core/state/game_fields.h"
#include "core/state/settings.h"
#include "formats/nrbf/graph.h"

#include <array>
#include <concepts>

namespace storage::schema {

inline constexpr std::string_view library = "Quellmark";

// A record and a map each have two members, parallel arrays of their keys and their values.
inline constexpr std::string_view recordClass = "Record";
inline constexpr std::string_view mapClass = "Map";
inline constexpr std::string_view keysMember = "Keys";
inline constexpr std::string_view valuesMember = "Values";

/// The class name of a struct that is stored member by member; empty for every other type.
template <class T>
inline constexpr std::string_view className;
template <>
inline constexpr std::string_view className<GameData> = "GameData";
template <>
inline constexpr std::string_view className<systemData> = "systemData";
template <>
inline constexpr std::string_view className<JingongRenwuDataClass> = "JingongRenwuDataClass";
template <>
inline constexpr std::string_view className<YuanzhuDataClass> = "YuanzhuDataClass";

/// The only classes that a file may hold.
inline constexpr std::array classes{recordClass,
                                    mapClass,
                                    className<GameData>,
                                    className<systemData>,
                                    className<JingongRenwuDataClass>,
                                    className<YuanzhuDataClass>};

/// The members without which a file holds no game: the calendar, the purse, the world and the family with its head,
/// and whether the founder has been named. Every build has written them, so only a file that was never a save of this
/// game lacks one. Whatever else a game lacks is an older save's, and reads as zero or empty.
inline constexpr std::array requiredGameMembers{std::string_view("date"),       std::string_view("money"),
                                                std::string_view("initName"),   std::string_view("bossID"),
                                                std::string_view("familyData"), std::string_view("cityData")};

/// What a file of this game may hold at most. The largest games measured are a late game after a century of play
/// (the benchmarks' `lateGame`) and a game won by the autopilot in 65 years. The late game holds 4 classes of up to 365
/// members, arrays of up to 500 elements, 13,227 objects with 130,193 values, 50 kB of texts, and 6.4 MB once every
/// shared object is copied, which decoding does; the won game holds 61 kB of texts and a third of the rest. The
/// bounds leave three times the late game or more, and nine times the won game. Decoding and checking cost about
/// 1.5 ms for each MB unfolded, so the unfolded bound is the tightest: it keeps a slot list of 21 of the largest games
/// allowed well under a second.
inline constexpr nrbf::Limits limits{.classes = 64,
                                     .membersPerClass = 4096,
                                     .arrayLength = 65'536,
                                     .objects = 256'000,
                                     .values = 1'000'000,
                                     .textBytes = std::size_t{4} << 20,
                                     .unfoldedBytes = std::uint64_t{20} << 20};

template <class T>
concept Struct = !className<T>.empty();

template <class T>
concept Primitive = std::is_arithmetic_v<T>;

/// How a member or an element of type `T` is declared.
template <class T>
inline constexpr nrbf::Type typeOf = nrbf::Type::object;
template <>
inline constexpr nrbf::Type typeOf<bool> = nrbf::Type::boolean;
template <>
inline constexpr nrbf::Type typeOf<int> = nrbf::Type::int32;
template <>
inline constexpr nrbf::Type typeOf<std::int64_t> = nrbf::Type::int64;
template <>
inline constexpr nrbf::Type typeOf<float> = nrbf::Type::float32;
template <>
inline constexpr nrbf::Type typeOf<std::string> = nrbf::Type::string;

} // namespace storage::schema

/// Calls `visitor(name, value)` for each field of a game, in the order of the save format.
template <class Game, class Visitor>
requires std::same_as<std::remove_const_t<Game>, GameData>
void forEachMember(Game& data, Visitor&& visitor) {
    for (const GameField& field : gameFields()) {
        field.visit(data, [&](auto& value) { visitor(field.name, value); });
    }
}

/// The same for the settings.
template <class Settings, class Visitor>
requires std::same_as<std::remove_const_t<Settings>, systemData>
void forEachMember(Settings& settings, Visitor&& visitor) {
    visitor("saveData", settings.saveData);
    visitor("mouseDragSpeed", settings.mouseDragSpeed);
    visitor("UIScale", settings.UIScale);
    visitor("HaveSetUIScale", settings.HaveSetUIScale);
    visitor("RenwuOffset", settings.RenwuOffset);
    visitor("HaveSetRenwuOffset", settings.HaveSetRenwuOffset);
    visitor("MenuOffset", settings.MenuOffset);
    visitor("HaveSetMenuOffset", settings.HaveSetMenuOffset);
    visitor("musicOn", settings.musicOn);
    visitor("effectOn", settings.effectOn);
    visitor("musicVolume", settings.musicVolume);
    visitor("effectVolume", settings.effectVolume);
    visitor("mouseClickEffect", settings.mouseClickEffect);
    visitor("autoSave", settings.autoSave);
    visitor("saveIndexRecord", settings.saveIndexRecord);
    visitor("Privacy", settings.Privacy);
    visitor("language", settings.language);
    visitor("firstEnterGame", settings.firstEnterGame);
    visitor("tutorial", settings.tutorial);
    visitor("HotkeyDic", settings.HotkeyDic);
}

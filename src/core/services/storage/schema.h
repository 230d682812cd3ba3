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

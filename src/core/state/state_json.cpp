/*
 * Turns the game's state into JSON text and writes JSON back into a field or a part of one. A
 * dotted path names the part: its first step picks the field, and later steps lead through
 * records, maps, lists and structs. Reading converts the whole field and then walks the JSON,
 * while writing walks the live values, with assign and assignPart calling each other until the
 * path is used up. The kind of the value reached decides how the JSON is read. Errors are reported
 * by exceptions.
 */
#include "core/state/state_json.h"

#include "core/state/game_fields.h"
#include "core/state/value.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace {

using Json = nlohmann::ordered_json;

template <class T>
concept Map = requires {
    typename T::mapped_type;
};
// A string has a value_type too but is no vector, so it is handled as a plain value.
template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;
template <class T>
concept Struct = std::is_same_v<T, JingongRenwuDataClass> || std::is_same_v<T, YuanzhuDataClass>;

void require(bool holds, const std::string& problem) {
    if (!holds) {
        throw std::invalid_argument(problem);
    }
}

template <class Number>
Number parseNumber(std::string_view text) {
    Number number{};
    // from_chars stops at the first character it cannot use, so the end is checked too: "12x" is
    // refused, as are an empty text and a number too large for the type.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    require(error == std::errc() && end == text.data() + text.size(), "bad number \"" + std::string(text) + '"');
    return number;
}

/// Cuts the first step off a dotted path.
std::string_view takeStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('.'));
    // The dot goes with the step: "a.b" leaves "b". The last step has no dot, so the count is
    // capped at what is left, and the path becomes empty, which callers take as its end.
    path.remove_prefix(std::min(path.size(), step.size() + 1));
    return step;
}

// Leaves in `path` only the steps below the field.
const GameField& takeField(std::string_view& path) {
    const std::string_view name = takeStep(path);
    const GameField* field = findGameField(name);
    require(field != nullptr, "the game has no field \"" + std::string(name) + '"');
    return *field;
}

template <class T>
Json toJson(const T& value) {
    if constexpr (std::is_same_v<T, std::monostate>) {
        return nullptr;
    } else if constexpr (std::is_same_v<T, float>) {
        // Being a double, a whole value such as 2 is written as 2.0, which emptyValueFor takes for
        // a float, not an int.
        return parseNumber<double>(fmt::to_string(value)); // 0.3 rather than 0.30000001192092896
    } else if constexpr (std::is_same_v<T, Record>) {
        // A default Json is null, so without this an empty record would not come out as an object.
        Json object = Json::object();
        for (std::size_t i = 0; i < value.size(); ++i) {
            const RecordEntry& entry = value.entry(i);
            object[entry.name] = std::visit([](const auto& held) { return toJson(held); }, entry.value.held);
        }
        return object;
    } else if constexpr (Map<T>) {
        Json object = Json::object();
        for (const auto& [key, element] : value) {
            object[fmt::to_string(key)] = toJson(element);
        }
        return object;
    } else if constexpr (List<T>) {
        Json array = Json::array();
        for (const auto& element : value) {
            array.push_back(toJson(element));
        }
        return array;
    } else if constexpr (Struct<T>) {
        Json object;
        forEachMember(value, [&](const char* name, const auto& member) { object[name] = toJson(member); });
        return object;
    } else {
        return value;
    }
}

/// An empty value of the kind that `json` most likely means.
Value emptyValueFor(const Json& json) {
    const bool isList = json.is_array();
    // A list is judged by its first element alone, and an empty one counts as strings. [1, 2.5]
    // gives an IntList, so reading 2.5 into it then fails.
    const Json sample = !isList ? json : json.empty() ? Json("") : json.front();
    if (sample.is_object()) {
        return isList ? Value{RecordList()} : Value{Record()};
    }
    if (sample.is_string()) {
        return isList ? Value{StringList()} : Value{std::string()};
    }
    if (sample.is_number_float()) {
        return isList ? Value{FloatList()} : Value{0.0F};
    }
    if (sample.is_number()) {
        return isList ? Value{IntList()} : Value{0};
    }
    return sample.is_boolean() ? Value{false} : Value{};
}

template <class T>
void assign(T& target, std::string_view path, const Json& json);

/// Assigns to the part of `whole` called `step`, or to what `path` names inside that part.
template <class T>
void assignPart(T& whole, std::string_view step, std::string_view path, const Json& json) {
    const std::string missing = "there is no \"" + std::string(step) + '"';
    if constexpr (std::is_same_v<T, Record>) {
        const Value* stored = whole.value(KeyName(step));
        // Only the last step of a path may name a new entry.
        require(stored != nullptr || path.empty(), missing);
        // The change is made on a copy, so an exception further down leaves this record as it was.
        // A stored entry keeps its kind: an int refuses 1.5.
        Value changed = stored != nullptr ? *stored : emptyValueFor(json);
        std::visit([&](auto& held) { assign(held, path, json); }, changed.held);
        whole.slot(KeyName(step)) = std::move(changed);
    } else if constexpr (std::is_same_v<T, IntIntMap>) {
        assign(whole[parseNumber<int>(step)], path, json);
    } else if constexpr (Map<T>) {
        assign(whole[step], path, json);
    } else if constexpr (List<T>) {
        // The index counts from 0 and must exist: at() throws otherwise, so a path can change an
        // element but not append one.
        assign(whole.at(parseNumber<std::size_t>(step)), path, json);
    } else if constexpr (Struct<T>) {
        // The loop below would pass over an unknown name in silence.
        require(toJson(whole).contains(std::string(step)), missing);
        forEachMember(whole, [&](const char* name, auto& member) {
            if (name == step) {
                assign(member, path, json);
            }
        });
    } else {
        require(false, missing);
    }
}

template <class T>
T fromJson(const Json& json) {
    const auto requireFit = [&](bool fits) { require(fits, json.dump() + " is of the wrong kind"); };
    // Starting afresh means that an object replaces the old value and is not merged into it.
    T value{};
    if constexpr (std::is_same_v<T, std::monostate>) {
        requireFit(json.is_null());
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
        // Parsing the JSON's own text refuses what a library conversion could bend to fit: 1.5,
        // true, or a number beyond the type's range.
        value = parseNumber<T>(json.dump());
    } else if constexpr (List<T>) {
        requireFit(json.is_array());
        for (const Json& element : json) {
            value.push_back(fromJson<typename T::value_type>(element));
        }
    } else if constexpr (std::is_same_v<T, Record> || Map<T> || Struct<T>) {
        requireFit(json.is_object());
        for (const auto& item : json.items()) {
            // The key is passed as a finished step with an empty path, so a dot inside it does not
            // split it.
            assignPart(value, item.key(), "", item.value());
        }
    } else {
        json.get_to(value);
    }
    return value;
}

template <class T>
void assign(T& target, std::string_view path, const Json& json) {
    if (path.empty()) {
        // The new value is complete before it is assigned, so JSON that does not fit leaves the
        // target unchanged.
        target = fromJson<T>(json);
    } else {
        const std::string_view step = takeStep(path);
        assignPart(target, step, path, json);
    }
}

Json toJson(const GameData& data, const GameField& field) {
    return field.visit(data, [](const auto& value) { return toJson(value); });
}

} // namespace

std::string stateToJson(const GameData& data) {
    Json object;
    for (const GameField& field : gameFields()) {
        object[std::string(field.name)] = toJson(data, field);
    }
    return object.dump();
}

std::string fieldToJson(const GameData& data, std::string_view path) {
    const Json field = toJson(data, takeField(path));
    const Json* part = &field;
    while (!path.empty()) {
        const std::string step(takeStep(path));
        // A list takes the step as an index, anything else as a key; at() throws if the part is
        // missing.
        part = part->is_array() ? &part->at(parseNumber<std::size_t>(step)) : &part->at(step);
    }
    return part->dump();
}

void setFieldFromJson(GameData& data, std::string_view path, std::string_view json) {
    const GameField& field = takeField(path);
    // The text is parsed before assign is entered, so malformed JSON changes nothing.
    field.visit(data, [&](auto& value) { assign(value, path, Json::parse(json)); });
}

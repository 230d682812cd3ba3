#pragma once

// The game state as JSON, for the driver and for tests. An unknown field or a value that does not fit throws.

#include <string>
#include <string_view>

struct GameData;

/// Every field, as one object in the order of the save format.
std::string stateToJson(const GameData& data);

/// One field, or a part of it named by a path: "money", "familyData.0.healthy", "DaojuDic.Tangguo".
std::string fieldToJson(const GameData& data, std::string_view path);

/// Sets what `path` names; its last step may be a new key of a record or map. A stored value keeps its kind. A new key
/// of a record takes its kind from the JSON: 1 is an int, 1.0 a float and an object a record.
void setFieldFromJson(GameData& data, std::string_view path, std::string_view json);

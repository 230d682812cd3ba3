#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

class Player;

namespace drive {

using Json = nlohmann::ordered_json;

/// Carries out one line of docs/driving.md. The answer has "ok", which is false if it failed or an error was logged.
Json runCommand(Player& player, std::string_view line);

} // namespace drive

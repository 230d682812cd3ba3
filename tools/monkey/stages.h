#pragma once

#include <string_view>

class Player;

namespace monkey {

/// Begins a game: "early" is a new one with its tutorial, "middle" and "late" have money, a home, a family and a firm.
void beginStage(Player& player, std::string_view stage);

} // namespace monkey

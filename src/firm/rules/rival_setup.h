#pragma once

#include <string_view>

namespace firmTool {

/// A rival's number, from 1, which orders the firms of a city; 0 for the player's firm.
int EnemyFirmIndex(std::string_view firm);

/// Founds the five rivals if the game has none yet, then puts their caravans on the map. The home city must be set.
void InitEnymyFirm();

} // namespace firmTool

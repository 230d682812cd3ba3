#pragma once

#include "core/state/game_data.h"
#include "player/player.h"

/// Walks from the bare map to one of the services of the city where the caravan stands, by the name of its button.
inline void enterService(Player& player, std::string_view button) {
    player.tap(game().playerInCity);
    player.waitFor(std::string(button));
    player.click(std::string(button));
}

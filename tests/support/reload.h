#pragma once

#include "core/state/session.h"
#include "frontend/saves/game_manager.h"
#include "frontend/saves/slots.h"
#include "player/messages.h"
#include "player/prepared_game.h"

#include <gtest/gtest.h>

/// Saves the game to a slot, and goes on from what was saved.
inline void saveAndReload(Player& player) {
    ASSERT_TRUE(GameManager::SaveGame(1));
    play::readMessages(player);
    session().front.lasting.saveIndex = 1;
    ASSERT_TRUE(GameManager::LoadGame());
    play::restartGameScene(player);
}

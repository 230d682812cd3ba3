#pragma once

#include "player/messages.h"
#include "player/prepared_game.h"
#include "support/play_test.h"

/// The base of tests that begin on the map of a prepared game, paused on day 1.
class InGameTest : public PlayTest {
protected:
    explicit InGameTest(PlayerOptions options = {}, std::string_view homeCity = "zangke")
        : PlayTest(std::move(options)) {
        play::startPreparedGame(player, homeCity);
    }

    std::vector<std::string> closeAlerts() { return play::closeAlerts(player); }
    std::vector<std::string> readDialogue() { return play::readDialogue(player); }
    std::vector<std::string> readMessages() { return play::readMessages(player); }

    /// Clicks a button, and closes the alerts that answer it.
    std::vector<std::string> alertsOf(const Player::Target& button) {
        player.click(button);
        return closeAlerts();
    }
};

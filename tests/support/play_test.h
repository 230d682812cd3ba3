#pragma once

#include "player/player.h"
#include "support/game_test.h"

/// The base of tests that play the game; see docs/driving.md. A test that fails leaves a picture of its last screen
/// in "failures" in the build folder.
class PlayTest : public GameTest {
protected:
    explicit PlayTest(PlayerOptions options = {}) : player(std::move(options)) {}
    ~PlayTest() override;

    Player player;
};

/// For `EXPECT_TRUE(sees(player, "text"))`, which lists what is in sight when it fails.
testing::AssertionResult sees(const Player& player, std::string_view text);

/// For `EXPECT_TRUE(passesAudit(player))`, which lists every finding when it fails.
testing::AssertionResult passesAudit(const Player& player, const std::vector<std::string>& chineseAllowed = {});

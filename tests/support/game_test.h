#pragma once

#include "player/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

/// The base of tests that call the game's rules without a screen. The texts are installed, chance is seeded, the
/// clock stands still, the data folder is new and empty, and any logged error fails the test.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// The errors logged so far, which then no longer fail the test.
    static std::vector<std::string> takeErrors();

private:
    play::TemporaryFolder dataFolder_;
};

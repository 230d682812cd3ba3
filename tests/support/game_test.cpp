#include "support/game_test.h"

#include "core/services/texts.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/random.h"

GameTest::GameTest() {
    engine::setDataFolder(dataFolder_.path());
    engine::setPrintedLogLevel(engine::LogLevel::warning);
    engine::useManualClock();
    engine::seedRandom(1);
    LanguageData::onCreate();
}

// Not in TearDown, which a derived fixture could replace, and which comes before its scene has closed.
GameTest::~GameTest() {
    for (const std::string& error : takeErrors())
        ADD_FAILURE() << "The game logged an error: " << error;
}

std::vector<std::string> GameTest::takeErrors() {
    std::vector<std::string> errors = engine::loggedLines(engine::LogLevel::error);
    engine::clearLog();
    return errors;
}

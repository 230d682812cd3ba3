/*
 * Brings a Player to the start of a game in two ways: startPreparedGame rebuilds the state behind
 * game() and session() and founds the family by direct calls, while newGame gets there by clicks
 * and by reading what is on the screen. The direct way depends on its order: messages dropped,
 * scene closed, state replaced, scene loaded, family founded. dropMessages and restartGameScene
 * are steps of it that callers can also use alone.
 */
#include "player/prepared_game.h"

#include "core/services/alerts.h"
#include "core/services/dialogue.h"
#include "core/services/side_messages.h"
#include "core/services/texts.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "engine/scene/scene.h"
#include "frontend/newgame/founder.h"
#include "frontend/saves/slots.h"
#include "player/messages.h"
#include "player/player.h"

namespace play {
namespace {

void waitForTheMap(Player& player) {
    player.seconds(2 * cameraControl::restTime);
}

} // namespace

void dropMessages() {
    session().notices.alertWindow.alertList.clear();
    session().notices.alertWindow.afterAlert = AfterAlert::none;
    session().notices.peopleWindow.sayList.clear();
    session().notices.peopleWindow.afterPeopleSay = AfterDialogue::none;
    session().notices.NoRepeatMessage.clear();
    // With no window root there is nothing to hide, and only the queues above are emptied.
    if (const engine::Object root = windowManagerClass::windowFatherNode()) {
        root["alertWindow"].hide();
        root["peopleWindow"].hide();
    }
    closeButtonClass::closeButtonFuncStatic();
}

void startPreparedGame(Player& player, std::string_view homeCity) {
    dropMessages();
    engine::closeScene();
    game() = GameData();
    // A prepared game starts the front end afresh too; the run goes on, as it does in play.
    session() = Session{.run = std::move(session().run)};
    // Has to follow the reset, which would put the default back, and precede the load, so that the
    // scene starts on this value.
    game().openTutorial = false;
    restartGameScene(player);
    // Repeated here and after the founding, because the load and the founding may queue messages
    // of their own.
    dropMessages();
    const bool english = CoverClass::sysData.language == "EN";
    const FounderChoice founder{.playerNameA = english ? "Shen" : "沈",      // not a key
                                .playerNameB = english ? "Yunzhou" : "云舟", // not a key
                                .playerGender = "male",
                                .skillName = "jiankang"};
    bronWindowClass::foundFamily(founder, homeCity);
    bronWindowClass::openTheWorld();
    dropMessages();
    waitForTheMap(player);
}

void newGame(Player& player, std::string_view homeCity, bool withTutorial) {
    constexpr int startCities = 10;
    player.waitForScene("Cover");
    player.click("StartButton");
    player.waitForScene("GameScene");
    readDialogue(player);
    player.click("initNameWindow/okButton");
    readDialogue(player);
    // The label is read before each click, so a city already shown costs none and one three steps
    // to the right costs three. After ten clicks and an eleventh reading without a match the
    // search gives up, which keeps a wrong name from turning the list forever.
    for (int turns = 0; player.text("cityNameLabel") != trans(homeCity); ++turns) {
        if (turns == startCities)
            throw Failure("No family can begin in \"{}\".", homeCity);
        player.click("bronWindow/rightArrow");
    }
    player.click("bronWindow/okButton");
    player.click(withTutorial ? "openTutorialButton" : "closeTutorialButton");
}

void restartGameScene(Player& player) {
    session().front.lasting.saveIndex = -1;
    engine::loadScene("GameScene");
    waitForTheMap(player);
}

} // namespace play

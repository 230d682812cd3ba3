#include "player/prepared_game.h"

#include "core/services/alerts.h"
#include "core/services/dialogue.h"
#include "core/services/side_messages.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "engine/scene/scene.h"
#include "frontend/saves/slots.h"
#include "player/player.h"

namespace play {
namespace {

void dropMessages() {
    alertWindowClass::alertList.clear();
    alertWindowClass::afterAlert = AfterAlert::none;
    peopleWindowClass::sayList.clear();
    peopleWindowClass::afterPeopleSay = AfterDialogue::none;
    sideWindowClass::NoRepeatMessage.clear();
    if (const engine::Object root = windowManagerClass::windowFatherNode) {
        root["alertWindow"].hide();
        root["peopleWindow"].hide();
    }
    closeButtonClass::closeButtonFuncStatic();
}

void waitForTheMap(Player& player) {
    player.seconds(2 * cameraControl::restTime);
}

} // namespace

void startPreparedGame(Player& player, std::string_view homeCity) {
    dropMessages();
    engine::closeScene();
    game() = GameData();
    game().openTutorial = false;
    restartGameScene(player);
    dropMessages();
    // TODO(wire): make the founder in homeCity by the new-game rule, then drop its messages
    game().playerInCity = homeCity;
    waitForTheMap(player);
}

void restartGameScene(Player& player) {
    SaveDataWindowClass::saveIndex = -1;
    engine::loadScene("GameScene");
    waitForTheMap(player);
}

} // namespace play

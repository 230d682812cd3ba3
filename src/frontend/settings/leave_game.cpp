/*
 * Takes the player out of a game, to the title or back to the splash, without saving it. Both ways
 * pass through one helper that asks for the scene, empties the back stack and puts fresh game and
 * session data in place.
 */
#include "frontend/settings/system_menu.h"

#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/session.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "frontend/saves/game_manager.h"

namespace {

void leaveFor(std::string_view scene) {
    engine::loadScene(scene);
    if (windowManagerClass::windowFatherNode())
        backButtonClass::windowList().clear();
    game() = GameData();
    replaceSession();
}

} // namespace

void settingWindowClass::returnAuthor(bool onlyLoadGame) {
    // The title's `onOpen` reads both flags: with `onlyLoadGame` it goes on into `saveIndex`,
    // without it the title stays.
    session().front.lasting.onlyLoadGame = onlyLoadGame;
    session().front.lasting.fromGameScene = true;
    // Once the game is being left, a failure is told on the title.
    GameManager::saveSystemData();
    leaveFor("Cover");
}

void restartGameClass::restartGameStatic() {
    leaveFor("Author");
    if (const engine::Object marker = engine::findInScene("bigMap/player"))
        marker.setPosition({2.98f, -4, -2});
}

void restartGameClass::restartGame() {
    restartGameStatic();
    std::error_code ignored;
    // The error code keeps a failed removal from throwing, and a missing file is no error.
    std::filesystem::remove(engine::dataFolder() / "save.txt", ignored);
}

#include "frontend/saves/game_manager.h"

#include "clock/rules/save_writing.h"

#include "clock/rules/save_check.h"
#include "core/rules/run_state.h"
#include "core/services/alerts.h"
#include "core/services/side_messages.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "frontend/saves/slots.h"
#include "frontend/settings/system_menu.h"
#include "frontend/title/notice.h"
#include "frontend/title/title_screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace GameManager {
namespace {

const engine::GlobalHandlers handlers{{"GameManager::quitGame", &quitGame}};

/// The autosave keeps out of the player's way: a line among the side messages, which says it once a month. An empty
/// slot has no earlier save to keep.
void tellOfRefusal(int slot) {
    if (slot == storage::autosaveSlot)
        sideWindowClass::addNewSideMessage(trans("自动保存失败：游戏数据有误"));
    else
        showAlert(storage::slotExists(slot) ? "无法保存：游戏数据有误，原存档保留不变" : "无法保存：游戏数据有误");
}

/// In a game as a failed save is, elsewhere on the title, which a game that is being left is on its way to.
void tellOfSettingsFailure() {
    constexpr std::string_view failure = "设置保存失败";
    if (engine::sceneName() == "GameScene" && !session().front.lasting.fromGameScene)
        showAlert(failure);
    else
        CoverClass::tell(failure);
}

void confirmSave(int slot) {
    saveSystemData();
    sideWindowClass::addNewSideMessage(trans(slot == storage::autosaveSlot ? "自动保存成功" : "保存成功"));
}

} // namespace

bool SaveGame(int saveIndex) {
    ActivityPause pause;
    pause.begin();
    const SaveOutcome outcome = writeGame(saveIndex);
    if (outcome == SaveOutcome::saved) {
        confirmSave(saveIndex);
    }
    pause.end();
    // After the resume, because the alert remembers whether the game was running.
    if (outcome == SaveOutcome::refused) {
        tellOfRefusal(saveIndex);
    } else if (outcome == SaveOutcome::failed) {
        showAlert("保存失败");
    }
    return outcome == SaveOutcome::saved;
}

bool LoadGame() {
    const int slot = session().front.lasting.saveIndex;
    if (slot == storage::noSlot || !storage::slotExists(slot)) {
        engine::logInfo("存档不存在");
        return true;
    }
    try {
        globalGameData = readPlayableSlot(slot);
        return true;
    } catch (const std::exception& error) {
        leaveDamagedSlot(error.what());
    }
    return false;
}

void leaveDamagedSlot(std::string_view problem) {
    engine::logWarning(
        fmt::format("Slot {} was not loaded: {}", session().front.lasting.saveIndex, problemLine(problem)));
    // Continue and the slot lists would offer it again, and it would fail again.
    rememberUnplayable(session().front.lasting.saveIndex);
    // Left current, the slot would be overwritten by the next quick save.
    session().front.lasting.saveIndex = storage::noSlot;
    session().front.lasting.damagedSlotLeft = true;
    // The title comes at the end of the frame, and until then it stays on the screen: nothing is shown of a game
    // that is not loaded.
    engine::withholdScene();
    settingWindowClass::returnAuthor(false);
}

void saveSystemData() {
    if (settingsFailureToTell())
        tellOfSettingsFailure();
}

void quitGame() {
    engine::requestQuit();
}

} // namespace GameManager

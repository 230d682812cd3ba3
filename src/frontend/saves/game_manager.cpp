#include "frontend/saves/game_manager.h"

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
#include "frontend/saves/save_check.h"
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

/// The time played since the last call. A clock that was set back gives none.
engine::Ticks takeElapsedPlayTime(engine::Ticks now) {
    engine::Ticks elapsed = now - std::exchange(session().clock.gameTimeStart, now);
    if (session().clock.gameTimeNoCal > 0) {
        elapsed -= std::exchange(session().clock.gameTimeNoCal, 0);
    }
    return std::max<engine::Ticks>(elapsed, 0);
}

void stampTimes(int slot) {
    const engine::Ticks now = engine::localTicks();
    const engine::Ticks before = timeOrRecorded(game().playTime, slot, slotSummary::gameTime);
    const engine::Ticks elapsed = takeElapsedPlayTime(now);
    game().saveTime = now;
    game().playTime = std::min(before, std::numeric_limits<engine::Ticks>::max() - elapsed) + elapsed;
}

enum class SaveOutcome { saved, refused, failed };

/// A game that its load would refuse is not written: the slot keeps the save it has, which the player can go back to.
SaveOutcome tryWriteSlot(int slot) {
    try {
        storage::writeSave(slot, checkedSave(game()));
        return SaveOutcome::saved;
    } catch (const ImpossibleGame& error) {
        engine::logWarning(fmt::format("Slot {} was not saved, since the game could not be loaded again: {}", slot,
                                       problemLine(error.what())));
        return SaveOutcome::refused;
    } catch (const std::exception& error) {
        engine::logWarning(fmt::format("Slot {} was not saved: {}", slot, error.what()));
        return SaveOutcome::failed;
    }
}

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
    CoverClass::sysData.saveIndexRecord = slot;
    saveSystemData();
    sideWindowClass::addNewSideMessage(trans(slot == storage::autosaveSlot ? "自动保存成功" : "保存成功"));
}

} // namespace

bool SaveGame(int saveIndex) {
    ActivityPause pause;
    pause.begin();
    stampTimes(saveIndex);
    const SaveOutcome outcome = tryWriteSlot(saveIndex);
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
    try {
        storage::writeSettings(CoverClass::sysData);
        session().front.lasting.settingsFailureTold = false;
    } catch (const std::exception& error) {
        engine::logWarning(fmt::format("The settings were not saved: {}", error.what()));
        if (!std::exchange(session().front.lasting.settingsFailureTold, true))
            tellOfSettingsFailure();
    }
}

void quitGame() {
    engine::requestQuit();
}

} // namespace GameManager

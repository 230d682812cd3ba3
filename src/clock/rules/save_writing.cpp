/*
 * Puts the live game into a slot and reports how that went. writeGame stamps the times into the
 * game, has the checked bytes written, and records the slot only after success. autosave wraps
 * this in a pause and then stores the settings, so that the newly recorded slot goes with them.
 * Failures of the writing are caught here: they become a line in the log and an outcome, which the
 * caller turns into a message.
 */
#include "clock/rules/save_writing.h"

#include "clock/rules/save_check.h"
#include "core/rules/notices.h"
#include "core/rules/run_state.h"
#include "core/services/storage/save_files.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "engine/platform/log.h"
#include "engine/text/utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace GameManager {
namespace {

/// The time played since the last call. A clock that was set back gives none.
engine::Ticks takeElapsedPlayTime(engine::Ticks now) {
    // The start moves up to `now` in the same step, so a stretch of play is counted once, however
    // often the game is saved.
    engine::Ticks elapsed = now - std::exchange(session().clock.gameTimeStart, now);
    // Time that is not to count is taken off and cleared together, or the next save would subtract
    // it again: 100 ticks with 30 uncounted give 70.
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
    // The sum stops at the largest tick count instead of overflowing: `before` is cut to what
    // leaves room for `elapsed`, which is never negative here.
    game().playTime = std::min(before, std::numeric_limits<engine::Ticks>::max() - elapsed) + elapsed;
}

/// A game that its load would refuse is not written: the slot keeps the save it has, which the player can go back to.
SaveOutcome tryWriteSlot(int slot) {
    // `ImpossibleGame` is itself a `std::exception`, so its handler has to stand first; below the
    // general one, a refusal would be reported as `failed`.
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

} // namespace

SaveOutcome writeGame(int slot) {
    stampTimes(slot);
    const SaveOutcome outcome = tryWriteSlot(slot);
    if (outcome == SaveOutcome::saved)
        CoverClass::sysData.saveIndexRecord = slot;
    return outcome;
}

bool settingsFailureToTell() {
    try {
        storage::writeSettings(CoverClass::sysData);
        session().front.lasting.settingsFailureTold = false;
        return false;
    } catch (const std::exception& error) {
        engine::logWarning(fmt::format("The settings were not saved: {}", error.what()));
        // The exchange hands back the old flag: true is returned for the first failure, then false
        // until a write succeeds and clears it.
        return !std::exchange(session().front.lasting.settingsFailureTold, true);
    }
}

void autosave() {
    ActivityPause pause;
    pause.begin();
    const SaveOutcome outcome = writeGame(storage::autosaveSlot);
    if (outcome == SaveOutcome::saved) {
        if (settingsFailureToTell())
            notices::alert("设置保存失败");
        notices::sideMessage(trans("自动保存成功"));
    }
    pause.end();
    // The autosave keeps out of the player's way: a line among the side messages, which says it once a month.
    if (outcome == SaveOutcome::refused)
        notices::sideMessage(trans("自动保存失败：游戏数据有误"));
    else if (outcome == SaveOutcome::failed)
        notices::alert("保存失败");
}

} // namespace GameManager

std::string problemLine(std::string_view problem) {
    constexpr int longest = 200;
    const std::string_view head = engine::utf8::truncate(problem, longest);
    return head.size() < problem.size() ? std::string(head) + "…" : std::string(problem);
}

engine::Ticks timeOrRecorded(engine::Ticks own, int slot, Key<std::int64_t> key) {
    if (own != 0) {
        return own;
    }
    const Record summary = CoverClass::sysData.saveData.get(slot);
    const std::int64_t* recorded = summary.find(key);
    // A slot without this key gives 0, and so does a negative entry.
    return recorded ? std::max<engine::Ticks>(*recorded, 0) : 0;
}

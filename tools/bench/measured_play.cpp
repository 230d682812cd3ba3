/*
 * Puts the measured game into slot 1 and loads the game scene with that slot chosen, and reads the
 * process's memory use from Linux's status file.
 */
#include "measured_play.h"

#include "core/services/storage/save_files.h"
#include "core/state/game_data.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "engine/scene/scene.h"
#include "frontend/saves/slots.h"
#include "late_game.h"
#include "player/player.h"
#include "player/prepared_game.h"

#include <fstream>
#include <string>

void playMeasuredGame(Player& player) {
    constexpr int slot = 1;
    play::startPreparedGame(player);
    storage::writeSlot(slot, measuredGame());
    session().front.lasting.saveIndex = slot;
    engine::loadScene("GameScene");
    player.seconds(1);
    play::dropMessages();
    player.seconds(0.5f);
    CoverClass::sysData.autoSave = "none";
    game().gamePause = true;
}

double residentMiB() {
    std::ifstream status("/proc/self/status");
    // `VmRSS` is given in kB, so dividing by 1024 gives MiB: 204800 becomes 200.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
    // Reached when the file cannot be opened or has no such line.
    return 0;
}

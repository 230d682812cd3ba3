/*
 * Opens the settings windows, most of them by clicking through the system menu, and a few others
 * that need their own state or entry. fromTheMenu turns a list of buttons into a step, and
 * openResolutions calls such a step at once before going further. The bank and the debug panel
 * have helpers that change the game's data first.
 */
#include "core/services/platform_tool.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/session.h"
#include "play/window_tour.h"
#include "player/prepared_game.h"

namespace {

/// The way from the system menu by these buttons.
auto fromTheMenu(std::vector<std::string> buttons) {
    // An example: titleButton and SettingButton give three clicks, settingButton, titleButton,
    // SettingButton. The first and last differ only in the capital letter and are separate
    // controls.
    return [=](Player& player) {
        player.click("settingButton");
        for (const std::string& button : buttons)
            player.click(button);
    };
}

void openResolutions(Player& player) {
    fromTheMenu({"graphButton"})(player);
    // On mobile the window is opened directly from the graphSettingWindow entry instead of through
    // resolutionButton; both branches lead to the same list.
    if (platformTool::isMobile())
        windowManagerClass::onlyOpenNewWindow(player.find("graphSettingWindow")["selectResolutionBg"]);
    else
        player.click("resolutionButton");
}

void openBank(Player&) {
    game().firstQianzhuangWindow = true;
    game().qianzhuangSave = 25'000;
    windowManagerClass::onlyOpenNewWindow("qianzhuangWindow");
}

void openDebugPanel(Player& player) {
    // Set before the restart, so the scene starts with the flag on and debugButton can be clicked
    // afterwards.
    session().run.Instanse.developer = true;
    play::restartGameScene(player);
    player.click("debugButton");
}

const Tour tour{"frontend_settings",
                {
                    {"audioSettingWindow", fromTheMenu({"audioButton"})},
                    {"graphSettingWindow", fromTheMenu({"graphButton"})},
                    {"selectResolutionBg", openResolutions},
                    {"gameSettingWindow", fromTheMenu({"gameButton"})},
                    {"HotkeyWindow", fromTheMenu({"gameButton", "hotkeyButton"})},
                    {"developSettingWindow", fromTheMenu({"developButton"})},
                    {"CoverSettingWindow", fromTheMenu({"titleButton", "SettingButton"})},
                    {"quitWindow", [](Player& player) { player.closeWindow(); }},
                    {"qianzhuangWindow", openBank},
                    {"debugWindow", openDebugPanel},
                }};

} // namespace

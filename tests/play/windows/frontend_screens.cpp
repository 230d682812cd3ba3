/*
 * Visits the screens around the game proper: title, saves, language, loading and the system menu.
 * The helpers build on one another, since openMenu saves and opens the menu, goToTitle leaves from
 * there, and chooseSlot picks a row in the save list. Going through openMenu means that a save has
 * been written before the title or a save list is shown. The last entry provokes a failed write of
 * the settings to bring up a notice.
 */
#include "core/services/storage/save_files.h"
#include "core/services/window_stack.h"
#include "engine/scene/scene.h"
#include "frontend/saves/game_manager.h"
#include "play/window_tour.h"

namespace {

void openMenu(Player& player) {
    // Runs ahead of the click so that later steps have a save to load or delete. chooseSlot picks
    // index 2 of the list, so change the two numbers together.
    GameManager::SaveGame(2);
    player.click("settingButton");
}

void goToTitle(Player& player) {
    openMenu(player);
    player.click("titleButton");
}

void chooseSlot(Player& player, std::string_view button) {
    player.click(button);
    player.click("SaveDataWindow//Content/*[2]");
}

const Tour tour{"frontend_screens",
                {
                    {"titleFatherNode", goToTitle},
                    {"notice", [](Player&) { engine::loadScene("Privacy"); }},
                    {"LanguageWindow",
                     [](Player& player) {
                         // The language button is on the title screen, so the way there comes
                         // first.
                         goToTitle(player);
                         player.click("LanguageButton");
                     }},
                    {"SaveDataWindow",
                     [](Player& player) {
                         goToTitle(player);
                         chooseSlot(player, "LoadButton");
                     }},
                    {"comfirmWindow",
                     [](Player& player) {
                         goToTitle(player);
                         chooseSlot(player, "LoadButton");
                         player.click("deleteButton");
                     }},
                    {"syncLoadWindow",
                     [](Player& player) {
                         goToTitle(player);
                         player.click("ResumeButton");
                         player.seconds(1);
                     }},
                    {"initNameWindow", [](Player&) { windowManagerClass::onlyOpenNewWindow("initNameWindow", false); }},
                    {"bronWindow", [](Player&) { windowManagerClass::onlyOpenNewWindow("bronWindow", false); }},
                    {"settingWindow", openMenu},
                    {"SaveDataWindow",
                     [](Player& player) {
                         // Opens the same save list from inside the game, where the slot is chosen
                         // for saving and not for loading.
                         openMenu(player);
                         chooseSlot(player, "ButtonList/saveButton");
                     },
                     "saving"},
                    // Last, since the notice waits for the next title until it is closed.
                    {"noticeWindow",
                     [](Player& player) {
                         goToTitle(player);
                         player.waitForScene("Cover");
                         // The settings path with .new added to its name; the += works on the
                         // returned path, and the result is copied.
                         const std::filesystem::path inTheWay = storage::settingsFile() += ".new";
                         // Puts a folder where a file of that name would go. The folder inside
                         // keeps it from being empty, so a plain remove cannot clear it either.
                         std::filesystem::create_directories(inTheWay / "in the way");
                         player.click("MusicButton");
                         // Cleared right after the click, so that later writes of the settings
                         // find the path free.
                         std::filesystem::remove_all(inTheWay);
                         player.waitFor("noticeWindow//OKButton");
                     }},
                }};

} // namespace

#include "frontend/settings/system_menu.h"

#include "core/rules/list_tools.h"
#include "core/services/alerts.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "core/windows/window.h"
#include "frontend/saves/game_manager.h"
#include "frontend/saves/save_window.h"
#include "frontend/saves/slots.h"

namespace settingWindowClass {
namespace {

/// The slot that the game belongs to, or else the first without a file, or else none. The autosave's slot is never
/// one: the next game's autosave would overwrite it without a word.
int quickSaveSlot() {
    const int saveIndex = session().front.lasting.saveIndex;
    if (saveIndex != storage::noSlot && saveIndex != storage::autosaveSlot)
        return saveIndex;
    for (int slot = storage::autosaveSlot + 1; slot < storage::slotCount; ++slot)
        if (!storage::slotExists(slot))
            return slot;
    return storage::noSlot;
}

/// The menu and its pages take each other's place on the back stack.
void switchTo(windowName page) {
    const engine::Object openingWindow = backButtonClass::topWindow();
    ListExtensionClass::removeLast(backButtonClass::windowList());
    windowManagerClass::openNewWindow(openingWindow, page);
}

void openSettingWindow() {
    switchTo(windowName::settingWindow);
}
void openAudioSettingWindow() {
    switchTo(windowName::audioSettingWindow);
}
void openGraphSettingWindow() {
    switchTo(windowName::graphSettingWindow);
}
void openGameSettingWindow() {
    switchTo(windowName::gameSettingWindow);
}
void openDevelopSettingWindow() {
    switchTo(windowName::developSettingWindow);
}

/// The system menu: saving, loading, the settings and the way out.
class Window : public engine::Component {
public:
    void QuickSave() {
        const int slot = quickSaveSlot();
        if (slot == storage::noSlot)
            return openSaveGame();
        if (GameManager::SaveGame(slot)) {
            session().front.lasting.saveIndex = slot;
            showAlert(trans("游戏已保存至存档{Number}", {{"Number", slot}}));
        }
        redraw();
    }

    void openSaveGame() { openSlotList(true); }
    void openLoadGame() { openSlotList(false); }

private:
    static constexpr std::string_view holder = "settingWindow";

    void onCreate() override {
        CNSocial.setShown(CoverClass::sysData.language == "CN");
        ENSocial.setShown(CoverClass::sysData.language != "CN");
    }

    void onOpen() override {
        // The days stand still while the menu is open, as for the question whether to quit.
        session().clock.hold(holder);
        if (const int slot = quickSaveSlot(); slot != storage::noSlot)
            setText(find("ButtonList/QuickSave/QuickSaveText"),
                    trans(slot == session().front.lasting.saveIndex ? "将覆盖存档{Number}" : "将保存至存档{Number}",
                          {{"Number", slot}}));
    }

    void onClose() override { session().clock.release(holder); }

    void openSlotList(bool toSave) { GameSceneSaveDataWindow::open(SaveDataWindow, {.isSave = toSave}); }

    engine::Object CNSocial = ref("CNSocial");
    engine::Object ENSocial = ref("ENSocial");
    engine::Object SaveDataWindow = ref("SaveDataWindow");
};

const engine::Registration<Window> registration{"settingWindowClass",
                                                {{"QuickSave", &Window::QuickSave},
                                                 {"openSaveGame", &Window::openSaveGame},
                                                 {"openLoadGame", &Window::openLoadGame},
                                                 {"returnAuthor", returnAuthor}}};

const engine::GlobalHandlers handlers{{"settingWindowClass::openSettingWindow", openSettingWindow},
                                      {"settingWindowClass::openAudioSettingWindow", openAudioSettingWindow},
                                      {"settingWindowClass::openGraphSettingWindow", openGraphSettingWindow},
                                      {"settingWindowClass::openGameSettingWindow", openGameSettingWindow},
                                      {"settingWindowClass::openDevelopSettingWindow", openDevelopSettingWindow},
                                      {"restartGameClass::restartGame", restartGameClass::restartGame}};

} // namespace
} // namespace settingWindowClass

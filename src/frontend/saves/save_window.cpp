#include "frontend/saves/save_window.h"

#include "core/windows/window.h"
#include "frontend/saves/game_manager.h"
#include "frontend/saves/slot_list.h"
#include "frontend/settings/system_menu.h"

namespace GameSceneSaveDataWindow {
namespace {

/// The slot list inside a game: saves into a slot, or leaves the game for another.
class Window : public SlotList {
public:
    void openComfirmWindow() {
        if (storage::slotExists(saveIndex)) {
            setTextTrans(comfirmWindow["mainText"], isSave ? "确定覆盖这个存档吗？" : "确定读取这个存档吗？");
            windowManagerClass::onlyOpenNewWindow(comfirmWindow);
        } else if (isSave) {
            clickComfirmButton();
        }
    }

    void clickComfirmButton() {
        backButtonClass::dismissWindow(comfirmWindow);
        if (saveIndex < 0)
            return;
        if (isSave) {
            GameManager::SaveGame(saveIndex);
            redraw();
        } else {
            SaveDataWindowClass::saveIndex = saveIndex;
            settingWindowClass::returnAuthor(true);
        }
    }

private:
    void onOpen() override {
        setTextTrans(find("titleBar/windowTitle"), isSave ? "保存游戏" : "读取存档");
        rebuild();
        saveIndex = storage::noSlot;
        saveButton.hide();
        loadButton.hide();
    }

    // Close-all reaches only one level into a window, and this question lies two deep.
    void onClose() override { backButtonClass::dismissWindow(comfirmWindow); }

    void clickBg(int slot, SlotSummary::State state) override {
        saveIndex = slot;
        saveButton.setShown(isSave && slot != storage::autosaveSlot);
        loadButton.setShown(!isSave && state == SlotSummary::State::saved);
    }

    engine::Object saveButton = ref("saveButton");
    engine::Object loadButton = ref("loadButton");
    /// The chosen row, which need not be the slot that the running game belongs to.
    int saveIndex = storage::noSlot;
};

const engine::Registration<Window> registration{
    "GameSceneSaveDataWindow",
    {{"openComfirmWindow", &Window::openComfirmWindow}, {"clickComfirmButton", &Window::clickComfirmButton}}};

} // namespace
} // namespace GameSceneSaveDataWindow

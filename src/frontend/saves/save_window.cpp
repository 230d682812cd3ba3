#include "frontend/saves/save_window.h"

#include "core/services/alerts.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "frontend/saves/game_manager.h"
#include "frontend/saves/slot_list.h"
#include "frontend/settings/system_menu.h"

namespace GameSceneSaveDataWindow {
namespace {

/// The slot list inside a game: saves into a slot, or leaves the game for another.
class Window : public SlotList {
public:
    SaveDataArgs args;

    void openComfirmWindow() {
        if (storage::slotExists(saveIndex)) {
            setTextTrans(comfirmWindow["mainText"], args.isSave ? "确定覆盖这个存档吗？" : "确定读取这个存档吗？");
            windowManagerClass::onlyOpenNewWindow(comfirmWindow);
        } else if (args.isSave) {
            clickComfirmButton();
        }
    }

    void clickComfirmButton() {
        backButtonClass::dismissWindow(comfirmWindow);
        if (saveIndex < 0)
            return showAlert("请先选择一个存档");
        if (args.isSave) {
            // A failure has told the player already. Either way the player hears of it over the slots, which show
            // what the slot holds now.
            const int slot = saveIndex;
            if (GameManager::SaveGame(slot))
                showAlert(trans("游戏已保存至存档{Number}", {{"Number", slot}}));
            redraw();
        } else {
            session().front.lasting.saveIndex = saveIndex;
            settingWindowClass::returnAuthor(true);
        }
    }

private:
    static constexpr std::string_view holder = "SaveDataWindow";

    void onOpen() override {
        // The days stand still while the player saves or loads, the question included: nothing arrives or falls due
        // under the pointer.
        session().clock.hold(holder);
        setTextTrans(find("titleBar/windowTitle"), args.isSave ? "保存游戏" : "读取存档");
        rebuild();
        saveIndex = storage::noSlot;
        saveButton.hide();
        loadButton.hide();
    }

    // Close-all reaches only one level into a window, and this question lies two deep.
    void onClose() override {
        backButtonClass::dismissWindow(comfirmWindow);
        session().clock.release(holder);
    }

    void clickBg(int slot, SlotSummary::State state) override {
        saveIndex = slot;
        saveButton.setShown(args.isSave && slot != storage::autosaveSlot);
        loadButton.setShown(!args.isSave && state == SlotSummary::State::saved);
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

void open(engine::Object window, const SaveDataArgs& args) {
    window.get<Window>().args = args;
    windowManagerClass::onlyOpenNewWindow(window);
}

} // namespace GameSceneSaveDataWindow

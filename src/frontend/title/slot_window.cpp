/*
 * Runs the title's slot list: choosing, deleting and loading a game. A click on a row sets
 * `saveIndex`, which the buttons then act on; the title can also name a slot itself through
 * `enterSlot`. Either way `enterGame` puts the slot into the session and starts `LoadLeaver`,
 * which moves the progress bar and holds the new scene back until the bar is full.
 */
#include "frontend/title/slot_window.h"

#include "core/state/session.h"
#include "core/state/settings.h"
#include "core/windows/window.h"
#include "engine/platform/log.h"
#include "engine/ui/slider.h"
#include "frontend/saves/slot_list.h"
#include "frontend/title/notice.h"

#include <fmt/format.h>

namespace SaveDataWindowClass {
namespace {

/// The bar closes a share of its distance each frame, and snaps shut over the last hundredth.
float approach(float shown, float target) {
    // From 0.5 towards 1, a frame of 0.02 seconds takes the bar to 0.51. From 0.992 the next value
    // is 0.99216, less than 0.01 away, so it becomes exactly 1; without the snap the steps would
    // keep shrinking short of the target.
    const float next = shown + (target - shown) * engine::frameSeconds;
    return std::abs(next - target) < 0.01f ? target : next;
}

/// The title's slot list, with the loader.
class Window : public SlotList {
public:
    /// Without a chosen slot only with `forceLoad`, which begins a new game.
    void enterGame(bool forceLoad) {
        // A load under way blocks a second, so a double click does not start the scene twice.
        if ((saveIndex >= 0 || forceLoad) && !loader.running()) {
            session().front.lasting.saveIndex = saveIndex;
            loader = run(LoadLeaver());
        }
    }

    void enterSlot(int slot) {
        saveIndex = slot;
        enterGame(true);
    }

    void backFunc() {
        // Forgets the choice, so that a later press cannot load or delete a row chosen before.
        saveIndex = storage::noSlot;
        object().hide();
    }

    void deleteSaveData() { comfirmWindow.setShown(saveIndex >= 0); }
    void backComfirmWindow() { comfirmWindow.hide(); }

    void comfirmDeleteSaveData() {
        std::error_code failure;
        // With an error code `remove` does not throw: a real failure sets `failure`, while a file
        // already gone gives false with no error.
        const bool removed = std::filesystem::remove(storage::slotFile(saveIndex), failure);
        if (failure) {
            engine::logWarning(fmt::format("Slot {} was not deleted: {}", saveIndex, failure.message()));
            comfirmWindow.hide();
            return CoverClass::tell("删除失败");
        }
        if (!removed)
            return;
        comfirmWindow.hide();
        backFunc();
        object().show();
        CoverClass::sysData.saveIndexRecord = storage::noSlot;
    }

private:
    void onOpen() override {
        rebuild();
        okButton.hide();
        deleteButton.hide();
    }

    void clickBg(int slot, SlotSummary::State state) override {
        saveIndex = slot;
        // A damaged slot can be deleted but not loaded; an empty one neither.
        okButton.setShown(state == SlotSummary::State::saved);
        deleteButton.setShown(state != SlotSummary::State::empty);
    }

    engine::Routine LoadLeaver() {
        engine::logInfo(fmt::format("存档编号{0}", saveIndex));
        const engine::Object syncLoadWindow = object().parent()["syncLoadWindow"];
        auto& sl = syncLoadWindow["sl"].get<engine::Slider>();
        syncLoadWindow.show();
        sl.setValue(0);

        const auto load = engine::SceneLoad::begin("GameScene");
        while (!load.done()) {
            // Until the load is ready the bar follows its progress; from `readyProgress` on it
            // heads for 1.
            sl.setValue(
                approach(sl.value(), load.progress() >= engine::SceneLoad::readyProgress ? 1 : load.progress()));
            const int percent = toInt(sl.value() * 100);
            setText(syncLoadWindow["loadLabel"], fmt::format("{0} {1}%", trans("加载中"), percent));
            // Holds back the switch of scenes until the bar reads 100, even when loading is ready
            // sooner.
            load.allowActivation(percent == 100);
            co_await engine::nextFrame();
        }
    }

    engine::Object okButton = ref("okButton");
    engine::Object deleteButton = ref("deleteButton");
    engine::RoutineHandle loader;
    /// The chosen row, or the slot that the title goes into.
    int saveIndex = storage::noSlot;
};

const engine::Registration<Window> registration{"SaveDataWindowClass",
                                                {{"enterGame", &Window::enterGame},
                                                 {"backFunc", &Window::backFunc},
                                                 {"deleteSaveData", &Window::deleteSaveData},
                                                 {"backComfirmWindow", &Window::backComfirmWindow},
                                                 {"comfirmDeleteSaveData", &Window::comfirmDeleteSaveData}}};

} // namespace

void enterGame(engine::Object window, int slot) {
    window.get<Window>().enterSlot(slot);
}

} // namespace SaveDataWindowClass

/*
 * Two windows: one stores the autosave choice and the map's drag speed, the other lists the
 * hotkeys. The autosave choice is kept as the name of the clicked child, and `onOpen` finds the
 * place of the mark by looking that name up again. Renaming a child under `autoSave` thus cuts it
 * off from values already stored.
 */
#include "core/state/settings.h"
#include "core/windows/window.h"
#include "frontend/saves/game_manager.h"
#include "frontend/settings/controls.h"

using CoverClass::sysData;
using engine::Object;

namespace gameSettingWindowClass {
namespace {

/// How often the game saves itself, and how fast the map follows a drag.
class Window : public engine::Component {
public:
    /// The choices are named after the values that they store.
    void chooseAutosave(Object choice) {
        sysData.autoSave = choice.name();
        GameManager::saveSystemData();
        redraw();
    }

    void OpenHotkeyWindow() { windowManagerClass::openNewWindow(object(), windowName::HotkeyWindow); }

private:
    void onOpen() override {
        const std::vector<Object> choices = find("autoSave").children();
        const auto stored = std::ranges::find(choices, sysData.autoSave, &Object::name);
        // A stored value that names no child falls back to the child `none` for the mark. The
        // setting itself is left as it is.
        const Object chosen = stored != choices.end() ? *stored : find("autoSave/none");
        for (const Object choice : choices)
            showMark(choice["Mark"], choice == chosen);
        bindSetting(find("mapDragSlider"), sysData.mouseDragSpeed);
    }
};

const engine::Registration<Window> registration{
    "gameSettingWindowClass",
    {{"chooseAutosave", &Window::chooseAutosave}, {"OpenHotkeyWindow", &Window::OpenHotkeyWindow}}};

} // namespace
} // namespace gameSettingWindowClass

namespace HotkeyWindowClass {
namespace {

/// The keyboard's shortcuts.
class Window : public engine::Component {
    void onCreate() override {
        rebuildList(find("Scroll View/Viewport/Content"), ReturnResource::returnPrefeb("line/HotkeyLine"),
                    HotkeyInitData::Dic, [](Object row, const auto& hotkey) {
                        // Both halves of an entry go through translation, so both must be keys.
                        setTextTrans(row["Text"], hotkey.first);
                        setTextTrans(row["Image/Text"], hotkey.second);
                    });
    }
};

const engine::Registration<Window> registration{"HotkeyWindowClass"};

} // namespace
} // namespace HotkeyWindowClass

/*
 * Two settings windows for the screen, one in the game and one on the title, built on the same
 * shared bindings. Each fills its resolution list in `onCreate` and binds its switches and sliders
 * in `onOpen`. They differ in how the list closes: the game's goes by a step back, the title's is
 * shown and hidden directly. A phone is shown no screen controls; in the game it gets sliders for
 * the HUD instead.
 */
#include "core/services/platform_tool.h"
#include "core/state/settings.h"
#include "core/windows/window.h"
#include "engine/ui/slider.h"
#include "frontend/settings/controls.h"
#include "frontend/title/title_screen.h"
#include "hud/hud.h"

using CoverClass::sysData;
using engine::Object;

namespace graphSettingWindowClass {
namespace {

/// The screen's mode and resolution; on a phone, the places of the HUD's pieces instead.
class Window : public engine::Component {
public:
    void openSelectResolutionBg() { windowManagerClass::onlyOpenNewWindow(selectResolutionBg); }

private:
    void onCreate() override {
        find("Mobile").setShown(platformTool::isMobile());
        find("PC").setShown(!platformTool::isMobile());
        setText(resolutionLabel, resolutionText());
        // Closes by a step back, to match the opening through the window manager in
        // `openSelectResolutionBg`.
        offerResolutions(selectResolutionBg["list"], resolutionLabel, [] { backButtonClass::backButtonStatic(); });
    }

    void onOpen() override {
        // Off a phone this ends here, with no HUD slider bound.
        if (!platformTool::isMobile())
            return bindScreenControls(find("PC"));
        bindHudSlider("UISlider", sysData.UIScale, sysData.HaveSetUIScale, PCUIClass::SyncUIScale);
        bindHudSlider("RenwuOffsetSlider", sysData.RenwuOffset, sysData.HaveSetRenwuOffset, PCUIClass::SyncRenwuOffset);
        bindHudSlider("MenuOffsetSlider", sysData.MenuOffset, sysData.HaveSetMenuOffset, PCUIClass::SyncMenuOffset);
    }

    void bindHudSlider(std::string_view name, float& setting, bool& hasBeenSet, void (*apply)()) {
        const Object slider = find("Mobile")[name];
        // Runs after the new value is in `setting` and before the save, so value and flag are
        // stored together. The flag tells a place the player chose from the phone's own.
        bindSetting(slider, setting, [&hasBeenSet, apply] {
            hasBeenSet = true;
            apply();
        });
        // It shows where the piece stands now, which is the phone's own place until the slider is first moved.
        slider.get<engine::Slider>().setValueSilently(PCUIClass::placement(setting, hasBeenSet));
    }

    Object selectResolutionBg = find("selectResolutionBg");
    Object resolutionLabel = find("PC/resolutionButton/resolutionLabel");
};

const engine::Registration<Window> registration{"graphSettingWindowClass",
                                                {{"openSelectResolutionBg", &Window::openSelectResolutionBg}}};

} // namespace
} // namespace graphSettingWindowClass

namespace CoverSettingWindowClass {
namespace {

/// Sound and screen in one window, on the title, which has no back stack.
class Window : public engine::Component {
public:
    void openSelectResolutionBg() { selectResolutionBg.show(); }
    void closeSelectResolutionBg() { selectResolutionBg.hide(); }

private:
    void onCreate() override {
        find("screen").setShown(!platformTool::isMobile());
        setText(resolutionLabel, resolutionText());
        // With no back stack here, the window hides the list itself and then asks for a redraw.
        offerResolutions(selectResolutionBg["list"], resolutionLabel, [this] {
            closeSelectResolutionBg();
            redraw();
        });
    }

    void onOpen() override {
        // Passes the title's own music function; the game's sound window passes that of
        // `AudioManagerClass`.
        bindSoundControls(find("sound"), CoverClass::setMusicPlaying);
        bindScreenControls(find("screen"));
    }

    Object selectResolutionBg = find("selectResolutionBg");
    Object resolutionLabel = find("screen/resolutionButton/resolutionLabel");
};

const engine::Registration<Window> registration{"CoverSettingWindowClass",
                                                {{"openSelectResolutionBg", &Window::openSelectResolutionBg},
                                                 {"closeSelectResolutionBg", &Window::closeSelectResolutionBg}}};

} // namespace
} // namespace CoverSettingWindowClass

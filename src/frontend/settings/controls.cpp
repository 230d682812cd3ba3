/*
 * Binds the controls of the settings windows to fields of `sysData` and to the screen. A move or
 * click changes the setting in memory, then runs an optional callback, then saves the settings, so
 * a callback sees the new value. Screen mode and resolution go another way: they are changed
 * through `screen` and stored by `rememberMode`, not by `saveSystemData`.
 */
#include "frontend/settings/controls.h"

#include "core/state/settings.h"
#include "core/windows/window.h"
#include "engine/platform/screen.h"
#include "engine/ui/widgets.h"
#include "frontend/saves/game_manager.h"

#include <fmt/format.h>

using CoverClass::sysData;
using engine::Object;
namespace screen = engine::screen;

namespace {

constexpr screen::Resolution fixedResolutions[]{{3840, 2160}, {3440, 1440}, {2560, 1440}, {2560, 1600}, {2560, 1080},
                                                {1920, 1200}, {1920, 1080}, {1680, 1050}, {1600, 900},  {1440, 900},
                                                {1366, 768},  {1280, 1024}, {1280, 720},  {1280, 800},  {1024, 768}};

// `setting` is captured by reference, so it must outlive the control; the callers pass members of
// `sysData`.
void bindSwitch(Object control, bool& setting, void (*then)(bool on) = nullptr) {
    showMark(control["Mark"], setting);
    onClick(control, [control, &setting, then] {
        setting = !setting;
        showMark(control["Mark"], setting);
        if (then)
            then(setting);
        GameManager::saveSystemData();
    });
}

void markScreenMode(Object controls, bool fullScreen) {
    showMark(controls["fullScreen/Mark"], fullScreen);
    showMark(controls["window/Mark"], !fullScreen);
}

// Hands the present mode back in, so that a new size does not also switch between full screen and
// window.
void changeResolution(screen::Resolution resolution) {
    screen::setResolution(resolution, screen::isFullScreen());
    screen::rememberMode();
}

} // namespace

void showMark(Object mark, bool selected) {
    setImage(mark, ReturnResource::returnToggleSelect(selected));
}

void bindSetting(Object slider, float& setting, std::function<void()> then) {
    auto& widget = slider.get<engine::Slider>();
    // The stored value goes in silently and before the handler is set, so that showing it does not
    // save the settings again.
    widget.setValueSilently(setting);
    widget.changed.set([&setting, then](float value) {
        setting = value;
        if (then)
            then();
        GameManager::saveSystemData();
    });
}

void bindSoundControls(Object controls, void (*playMusic)(bool playing)) {
    bindSwitch(controls["music"], sysData.musicOn, playMusic);
    bindSwitch(controls["effect"], sysData.effectOn);
    bindSetting(controls["musicVolumeSlider"], sysData.musicVolume);
    bindSetting(controls["effectVolumeSlider"], sysData.effectVolume);
}

void bindScreenControls(Object controls) {
    markScreenMode(controls, screen::isFullScreen());
    for (const bool fullScreen : {true, false})
        onClick(controls[fullScreen ? "fullScreen" : "window"], [controls, fullScreen] {
            // A click on the mode already in use changes and stores nothing.
            if (fullScreen == screen::isFullScreen())
                return;
            screen::setFullScreen(fullScreen);
            screen::rememberMode();
            markScreenMode(controls, fullScreen);
        });
}

std::string resolutionText() {
    return fmt::format("{0}*{1}", screen::resolution().width, screen::resolution().height);
}

// Adds a button for each fixed size at every call, so call it once per list, as the windows do in
// `onCreate`.
void offerResolutions(Object list, Object label, std::function<void()> close) {
    onClick(list["largest"], [label, close] {
        // The last supported mode is taken as the largest. With no modes reported the resolution
        // stays, yet the list still closes.
        if (const auto modes = screen::supportedResolutions(); !modes.empty()) {
            changeResolution(modes.back());
            setText(label, resolutionText());
        }
        close();
    });
    for (const screen::Resolution resolution : fixedResolutions) {
        const Object button = ReturnResource::returnPrefeb("resolutionButton").instantiate(list);
        const std::string text = fmt::format("{} x {}", resolution.width, resolution.height);
        setText(button["Text"], text);
        // Copies what it uses, because the loop's variables are gone by the time of the click.
        onClick(button, [=] {
            changeResolution(resolution);
            setText(label, text);
            close();
        });
    }
}

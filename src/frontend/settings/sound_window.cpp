/*
 * Lets the player set music, effects and the click sound in the game. The click sounds are
 * numbered from 1 to `clickSounds`, and the number serves as the name of the entry's object, as
 * part of its caption and as the stored setting.
 */
#include "core/services/sound.h"
#include "core/state/settings.h"
#include "core/windows/window.h"
#include "frontend/saves/game_manager.h"
#include "frontend/settings/controls.h"

#include <fmt/format.h>

using CoverClass::sysData;

namespace audioSettingWindowClass {
namespace {

using settingRange::clickSounds;
constexpr engine::Color deepBrown = engine::Color::hex(0x986A4F);
constexpr engine::Color lightBrown = engine::Color::hex(0xD1AB95);

/// Music, effects and the sound of a click.
class Window : public engine::Component {
public:
    void changeMouseClickEffect(int index) {
        // An index outside 1 to `clickSounds` leaves the choice alone, but the settings are still
        // saved and the click effect still runs.
        if (index >= 1 && index <= clickSounds)
            sysData.mouseClickEffect = index;
        GameManager::saveSystemData();
        ClickEffectManagerClass::clickEffect();
        redraw();
    }

private:
    void onCreate() override {
        for (int index = 1; index <= clickSounds; ++index)
            setText(entry(index)["Text"], trans("音效") + LanguageData::blankTrans() + std::to_string(index));
        // No entry is numbered 0, so the first is taken and one shows as chosen; the change is not
        // saved here.
        if (sysData.mouseClickEffect == 0)
            sysData.mouseClickEffect = 1;
    }

    void onOpen() override {
        bindSoundControls(find("sound"), AudioManagerClass::setMusicPlaying);
        for (int index = 1; index <= clickSounds; ++index)
            setImageColor(entry(index), index == sysData.mouseClickEffect ? deepBrown : lightBrown);
    }

    engine::Object entry(int index) const { return find(fmt::format("mouseClickLabel/{0}", index)); }
};

const engine::Registration<Window> registration{"audioSettingWindowClass",
                                                {{"changeMouseClickEffect", &Window::changeMouseClickEffect}}};

} // namespace
} // namespace audioSettingWindowClass

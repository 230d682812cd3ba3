#include "core/services/platform_tool.h"
#include "core/services/scene_objects.h"
#include "core/services/storage/save_files.h"
#include "core/services/texts.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "frontend/saves/game_manager.h"
#include "frontend/title/notice.h"

#include <fmt/format.h>

namespace authorBlackClass {
namespace {

using CoverClass::sysData;

/// The player may want back what could not be read, so it is kept beside the fresh file that takes its place.
void replaceUnreadableSettings() {
    try {
        engine::logWarning(fmt::format("The unreadable settings are kept as {}", storage::setSettingsAside().string()));
    } catch (const std::system_error& error) {
        engine::logWarning(fmt::format("The unreadable settings could not be kept: {}", error.what()));
    }
    CoverClass::tell("设置已损坏，已恢复为默认设置");
    GameManager::saveSystemData();
}

void readSettings() {
    try {
        if (std::filesystem::exists(storage::settingsFile()))
            sysData = storage::readSettings();
    } catch (const std::runtime_error& error) {
        engine::logWarning(fmt::format("发生了错误 {0}", error.what()));
        replaceUnreadableSettings();
    }
}

void repairOlderSettings() {
    if (sysData.mouseDragSpeed == 0) {
        sysData.mouseDragSpeed = systemData::defaultDragSpeed;
        GameManager::saveSystemData();
    }
    if (!sysData.HotkeyDic) {
        sysData.HotkeyDic = HotkeyInitData::Dic;
        GameManager::saveSystemData();
    }
}

/// A HUD out of sight, or a slider that cannot reach its value, would have no way back.
void repairOutOfRange() {
    const std::vector<std::string_view> replaced = takeDefaultsOutOfRange(sysData);
    if (replaced.empty())
        return;
    engine::logWarning(fmt::format("The settings take their defaults for {}", fmt::join(replaced, ", ")));
    GameManager::saveSystemData();
}

bool needsPrivacyNotice() {
    const engine::Platform platform = engine::platform();
    return !sysData.Privacy && platform != engine::Platform::Windows && platform != engine::Platform::MacOS;
}

engine::Tween fadeOut(engine::Object image, float seconds) {
    return engine::animate(image, seconds, [image](float progress) { setImageColor(image, 1 - progress); });
}

/// The first scene: reads the settings, shows the splash, and goes on to the privacy notice or the title.
class Splash : public engine::Component {
    void onCreate() override {
        readSettings();
        repairOlderSettings();
        repairOutOfRange();
    }

    void onSceneStart() override {
        constexpr float pause = 0.25f;
        const float fade = session().run.Instanse.AuthorBlackSkip ? 0 : 1.5f;
        engine::Sequence(object())
            .wait(pause)
            .append(fadeOut(authorBlack1, fade))
            .wait(pause)
            .append(fadeOut(author, fade * 0.5f))
            .call([this] { openGameScene(); });
    }

    void openGameScene() { run(checkLoadFinish()); }

    static engine::Routine checkLoadFinish() {
        while (!LanguageData::loadFinish())
            co_await engine::seconds(0.1f);
        engine::loadScene(needsPrivacyNotice() ? "Privacy" : "Cover");
    }

    engine::Object authorBlack1 = ref("authorBlack1");
    engine::Object author = ref("author");
};

/// The splash is drawn for a phone, and would be overbearing on a monitor.
class SplashScale : public engine::Component {
    void onCreate() override {
        if (engine::isDesktop())
            authorImage.setScale(0.5f);
    }

    engine::Object authorImage = ref("authorImage");
};

const engine::Registration<Splash> splash{"authorBlackClass"};
const engine::Registration<SplashScale> splashScale{"authorCamera"};

} // namespace
} // namespace authorBlackClass

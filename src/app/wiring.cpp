#include "app/wiring.h"

#include "core/hooks.h"
#include "core/services/platform_tool.h"
#include "core/services/texts.h"
#include "engine/ui/layouts.h"
#include "engine/ui/text.h"
#include "frontend/saves/game_manager.h"

namespace app {
namespace {

void connectHud() {}

void connectFeatures() {}

void connectFrontEnd() {
    hooks::saveGame.connect(GameManager::SaveGame);
}

void connectAlertFollowUps() {}

void connectDialogueFollowUps() {}

} // namespace

void startGame(const LaunchOptions& options) {
    platformTool::Instanse.MobileTest = options.phone;
    LanguageData::onCreate();
    engine::setTranslator([](std::string_view key) { return trans(key); });
    engine::useLayouts();

    connectHud();
    connectFeatures();
    connectFrontEnd();
    connectAlertFollowUps();
    connectDialogueFollowUps();
    // TODO(wire): engine::loadScene("Author")
}

} // namespace app

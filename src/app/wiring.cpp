#include "app/wiring.h"

#include "core/services/platform_tool.h"
#include "core/services/texts.h"

namespace app {

void startGame(const LaunchOptions& options) {
    LanguageData::onCreate();
    platformTool::Instanse.MobileTest = options.phone;
    // TODO(wire): the layouts as the scene source, then engine::loadScene("Author")
}

} // namespace app

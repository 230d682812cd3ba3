#include "app/wiring.h"

#include "core/services/platform_tool.h"

namespace app {

void startGame(const LaunchOptions& options) {
    platformTool::Instanse.MobileTest = options.phone;
    // TODO(wire): the layouts as the scene source, then engine::loadScene("Author")
}

} // namespace app

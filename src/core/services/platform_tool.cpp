#include "core/services/platform_tool.h"

#include "engine/platform/platform.h"

namespace platformTool {

bool isMobile() {
    return Instanse.MobileTest || engine::isPhone();
}

bool isPCorMaxPlayer() {
    const engine::Platform platform = engine::platform();
    return Instanse.SteamMode && (platform == engine::Platform::Windows || platform == engine::Platform::MacOS);
}

} // namespace platformTool

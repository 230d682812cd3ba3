/*
 * Classifies the device and the build from session flags and the engine's platform; the MobileTest
 * flag makes even a desktop count as mobile.
 */
#include "core/services/platform_tool.h"

#include "core/state/session.h"
#include "engine/platform/platform.h"

namespace platformTool {

bool isMobile() {
    return session().run.Instanse.MobileTest || engine::isPhone();
}

bool isPCorMaxPlayer() {
    const engine::Platform platform = engine::platform();
    return session().run.Instanse.SteamMode &&
           (platform == engine::Platform::Windows || platform == engine::Platform::MacOS);
}

} // namespace platformTool

#pragma once

#include <string>
#include <string_view>

/// What kind of build this is, and on what kind of device it runs.
namespace platformTool {

/// The settings of the build. The command line may change them before the first scene.
struct BuildFlags {
    std::string GameName = "瀚岚商尊"; ///< The edition, by which the title screen picks its logo.
    bool AuthorBlackSkip = false;      ///< The boot splash does not fade.
    bool MobileTest = false;           ///< The phone layout, even on a desktop.
    bool SteamMode = false;
    bool developer = false; ///< The debug panel and its tools are offered.
};

inline BuildFlags Instanse;

/// Appended to the version on the title screen.
inline constexpr std::string_view versionPatch;

/// City markets are refreshed at every change of month.
inline constexpr bool version1_1_4 = true;

/// Whether to use the phone layout.
bool isMobile();

/// Whether this is a store build on Windows or macOS.
bool isPCorMaxPlayer();

} // namespace platformTool

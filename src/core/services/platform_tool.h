#pragma once

#include <string>
#include <string_view>

/// What kind of build this is, and on what kind of device it runs.
namespace platformTool {

// The flags of the build and the launch are `session().run.Instanse`.

/// Appended to the version on the title screen.
inline constexpr std::string_view versionPatch;

/// City markets are refreshed at every change of month.
inline constexpr bool version1_1_4 = true;

/// Whether to use the phone layout.
bool isMobile();

/// Whether this is a store build on Windows or macOS.
bool isPCorMaxPlayer();

} // namespace platformTool

#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Platform { Linux, Windows, MacOS, Android, IOS };

/// The platform the game runs on, or the one a test asked for.
Platform platform();
void setPlatform(Platform platform);

/// The platform called "linux", "windows", "macos", "android" or "ios", in any letter case.
std::optional<Platform> platformNamed(std::string_view name);

/// True on Android and iOS.
bool isPhone();

/// True on Linux, Windows and macOS.
bool isDesktop();

enum class SystemLanguage { simplifiedChinese, traditionalChinese, english, other };

/// The language the player's system prefers.
SystemLanguage systemLanguage();
void setSystemLanguage(SystemLanguage language);

/// Classifies a locale by its language ("zh") and its country or script ("TW", "Hant"; may be empty).
SystemLanguage languageOfLocale(std::string_view language, std::string_view country);

/// The folder for saves and settings: the system's preference folder unless another was set.
const std::filesystem::path& dataFolder();

/// Uses `folder` for saves and settings, creating it if need be. Throws when that is not possible.
void setDataFolder(const std::filesystem::path& folder);

/// Shows a fault that ends the program in a message box of the system, for a player who started it from a menu and
/// has no terminal to read. Returns once the box is closed, or at once where no display can show one.
void showFatalError(const std::string& title, const std::string& text);

/// The clipboard: the system's while a window is open, otherwise one private to this process.
std::string clipboardText();
void setClipboardText(const std::string& text);

/// Whether the game's window has the keyboard focus. It changes by an `input::FocusChange` event.
bool hasFocus();

/// Ends the frame loop after the current step.
void requestQuit();
bool quitRequested();
void cancelQuit();

/// Runs `callback` at the start of the next logic step, whatever scene is loaded by then.
void callNextStep(std::function<void()> callback);

/// Runs what `callNextStep` has collected. Called by the frame loop.
void runNextStepCalls();

} // namespace engine

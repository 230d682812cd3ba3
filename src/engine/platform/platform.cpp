/*
 * Answers what the game asks of its system: platform, language, data folder and clipboard. The
 * first three are worked out on the first question and then kept, unless a setter has filled them
 * in before. The quit flag and the calls waiting for the next step are held here too, for the
 * frame loop to read and run. All of this state is shared by the whole process and has no lock.
 */
#include "engine/platform/platform.h"

#include "engine/platform/log.h"
#include "engine/platform/sdl.h"
#include "engine/text/utf8.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, Platform>, 6> platformNames{{
    {"linux", Platform::Linux},
    {"windows", Platform::Windows},
    {"macos", Platform::MacOS},
    {"mac os x", Platform::MacOS},
    {"android", Platform::Android},
    {"ios", Platform::IOS},
}};

std::optional<Platform> currentPlatform;
std::optional<SystemLanguage> currentLanguage;
std::filesystem::path currentDataFolder;
std::string privateClipboard;
bool quitting = false;
std::vector<std::function<void()>> nextStepCalls;

SystemLanguage detectLanguage() {
    const sdl::Owned<SDL_Locale> preferred(SDL_GetPreferredLocales());
    // SDL ends its list with an entry whose language is null, so an empty list is caught here as
    // well. Only the first entry, the most preferred one, is read.
    if (!preferred || preferred->language == nullptr)
        return SystemLanguage::other;
    return languageOfLocale(preferred->language, preferred->country != nullptr ? preferred->country : "");
}

bool hasSystemClipboard() {
    // SDL's clipboard needs the video subsystem, which a headless run does not start.
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

} // namespace

Platform platform() {
    // A system that is not in the table, such as a BSD, counts as Linux.
    if (!currentPlatform)
        currentPlatform = platformNamed(SDL_GetPlatform()).value_or(Platform::Linux);
    return *currentPlatform;
}

void setPlatform(Platform platform) {
    currentPlatform = platform;
}

std::optional<Platform> platformNamed(std::string_view name) {
    for (const auto& [known, platform] : platformNames) {
        if (utf8::equalIgnoringCase(known, name))
            return platform;
    }
    return std::nullopt;
}

bool isPhone() {
    return platform() == Platform::Android || platform() == Platform::IOS;
}

bool isDesktop() {
    return !isPhone();
}

SystemLanguage systemLanguage() {
    if (!currentLanguage)
        currentLanguage = detectLanguage();
    return *currentLanguage;
}

void setSystemLanguage(SystemLanguage language) {
    currentLanguage = language;
}

SystemLanguage languageOfLocale(std::string_view language, std::string_view country) {
    if (language != "zh")
        return language == "en" ? SystemLanguage::english : SystemLanguage::other;
    // Matching by prefix lets a longer tag such as "Hant_TW" count too. So "zh" with "HK" is
    // traditional, while "zh" with "CN" or with no country is simplified.
    constexpr std::array<std::string_view, 4> traditionalRegions{"TW", "HK", "MO", "Hant"};
    const bool traditional = std::ranges::any_of(traditionalRegions, [&](auto at) { return country.starts_with(at); });
    return traditional ? SystemLanguage::traditionalChinese : SystemLanguage::simplifiedChinese;
}

const std::filesystem::path& dataFolder() {
    if (currentDataFolder.empty()) {
        const std::string preferred = sdl::takeString(SDL_GetPrefPath(nullptr, "Quellmark"));
        // SDL gives null on failure, which takeString turns into an empty string. Nothing is
        // stored then, so the next call tries again.
        if (preferred.empty())
            sdl::fail("cannot create the data folder");
        currentDataFolder = std::filesystem::path(preferred).parent_path(); // Drops the closing separator.
    }
    return currentDataFolder;
}

void setDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error("cannot use the data folder " + folder.string() + ": " + error.message());
    // Stored only after the folder is known to exist, so a failure keeps the former one. The
    // absolute path goes on naming the same folder if the working directory changes.
    currentDataFolder = std::filesystem::absolute(folder);
}

void showFatalError(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0)
        logInfo(std::string("No message box: ") + SDL_GetError());
}

std::string clipboardText() {
    return hasSystemClipboard() ? sdl::takeString(SDL_GetClipboardText()) : privateClipboard;
}

void setClipboardText(const std::string& text) {
    if (hasSystemClipboard())
        SDL_SetClipboardText(text.c_str());
    else
        privateClipboard = text;
}

void requestQuit() {
    quitting = true;
}

bool quitRequested() {
    return quitting;
}

void cancelQuit() {
    quitting = false;
}

void callNextStep(std::function<void()> callback) {
    nextStepCalls.push_back(std::move(callback));
}

void runNextStepCalls() {
    // The list is emptied before the first callback runs. A callback that calls callNextStep
    // therefore adds to a fresh list, run in the following step, and does not grow the one being
    // walked.
    for (const auto& callback : std::exchange(nextStepCalls, {}))
        runLogged(callback);
}

} // namespace engine

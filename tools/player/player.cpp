// Starting the game, letting time pass and looking at the screen. What the hands do is in gestures.cpp.
#include "player/player.h"

#include "core/services/storage/save_files.h"
#include "core/state/game_data.h"
#include "core/state/settings.h"
#include "engine/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/input.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "player/paths.h"
#include "player/reach.h"
#include "player/suggestions.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

using engine::Object;
using play::Failure;

namespace {

engine::SystemLanguage systemLanguageFor(std::string_view language) {
    if (language.empty() || language == "CN")
        return engine::SystemLanguage::simplifiedChinese;
    if (language == "TC")
        return engine::SystemLanguage::traditionalChinese;
    if (language == "EN")
        return engine::SystemLanguage::english;
    throw Failure("The languages are CN, TC and EN, not \"{}\".", language);
}

/// Stored settings replace the live ones when the game boots, so the choice has to reach their file. A file that
/// cannot be read is the game's to warn of; it then keeps the live settings, and so the choice. Returns whether the
/// boot will find another language than the choice.
bool changeStoredLanguage(const std::string& language) {
    if (language.empty() || !std::filesystem::exists(storage::settingsFile()))
        return false;
    std::optional<systemData> settings;
    try {
        settings = storage::readSettings();
        settings->language = language;
        storage::writeSettings(*settings);
        return false;
    } catch (const std::exception& error) {
        engine::logWarning(fmt::format("The language is not stored in the settings: {}", error.what()));
    }
    return settings.has_value();
}

/// Steps until the condition holds, and says whether it did in time.
bool stepUntil(Player& player, const std::function<bool()>& condition, float limit) {
    for (int left = engine::framesFor(limit); !condition(); --left) {
        if (left == 0)
            return false;
        player.frames();
    }
    return true;
}

/// The same for a question about the screen, which is asked again only when something has changed there.
bool stepUntilSeen(Player& player, const std::function<bool()>& question, float limit) {
    std::optional<std::uint64_t> askedAt;
    const auto askAfterChange = [&] {
        const std::uint64_t now = engine::changeCount();
        return std::exchange(askedAt, now) != now && question();
    };
    return stepUntil(player, askAfterChange, limit);
}

std::string listTextsInFront(const Player& player) {
    const std::vector<std::string> texts = player.texts();
    return play::listLines({texts.rbegin(), texts.rend()});
}

} // namespace

Player::Player(PlayerOptions options) : options_(std::move(options)) {
    engine::setSystemLanguage(systemLanguageFor(options_.language));
    engine::setPlatform(options_.platform);
    engine::setDataFolder(options_.dataFolder.empty() ? temporaryFolder_.emplace().path() : options_.dataFolder);
    languageUnstored_ = changeStoredLanguage(options_.language);
    start();
}

Player::~Player() = default;

void Player::start() {
    if (options_.window) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        application_ = std::make_unique<engine::Application>("Quellmark");
        engine::screen::setResolution(options_.size, false);
    } else {
        application_ = std::make_unique<engine::Application>(engine::Application::Headless{options_.size});
    }
    engine::input::reset();
    engine::seedRandom(options_.seed);
    pointer_ = {};
    pointerDown_ = false;

    game() = GameData{};
    CoverClass::sysData = systemData{};
    CoverClass::sysData.Privacy = options_.privacyAccepted;
    if (!options_.language.empty())
        CoverClass::sysData.language = options_.language;

    app::startGame(options_.launch);
    if (options_.stage) {
        engine::closeScene();
        options_.stage();
    }
    frames();
    // The boot has read a file that keeps another language, and the title has yet to come: the language is then the
    // choice as a player makes it where the settings cannot be written, for this run only.
    if (std::exchange(languageUnstored_, false))
        CoverClass::sysData.language = options_.language;
}

void Player::restart() {
    application_.reset();
    start();
}

void Player::frames(int count) {
    for (int i = 0; i < count; ++i) {
        // In a window, at most sixty steps a second, as the real program takes them. The window's loop leaves a
        // manual clock as it is, which a step moves on without one.
        if (options_.window) {
            std::this_thread::sleep_for(std::chrono::microseconds(1'000'000 / engine::framesPerSecond));
            engine::advanceManualClock(engine::ticksPerSecond / engine::framesPerSecond);
        }
        application_->step();
        application_->present();
    }
}

void Player::seconds(float duration) {
    frames(engine::framesFor(duration));
}

void Player::waitUntil(const std::function<bool()>& condition, std::string_view what, float limit) {
    if (!stepUntil(*this, condition, limit))
        throw Failure("Waited {} s for {}. The scene \"{}\" shows, from the front:{}", limit, what, engine::sceneName(),
                      listTextsInFront(*this));
}

void Player::waitFor(const Target& target, float limit) {
    const auto isInFront = [](Object object) { return !play::whatCovers(object); };
    const auto hasCome = [&] { return std::ranges::any_of(findAll(target), isInFront); };
    if (stepUntilSeen(*this, hasCome, limit))
        return;
    const Object covered = target.all().front();
    throw Failure("Waited {} s for {}, but {} covers it.", limit, play::exactPath(covered),
                  play::exactPath(play::whatCovers(covered)));
}

void Player::waitForText(std::string_view text, float limit) {
    const auto hasCome = [&] { return sees(text); };
    if (!stepUntilSeen(*this, hasCome, limit))
        throw Failure("Waited {} s for the text \"{}\". From the front:{}", limit, text, listTextsInFront(*this));
}

void Player::waitForScene(std::string_view name, float limit) {
    waitUntil([&] { return engine::sceneName() == name; }, fmt::format("the scene \"{}\"", name), limit);
    frames(); // Its components start with its first frame.
}

bool Player::canClick(const Target& target) const {
    return isShown(target) && !play::obstacleTo(find(target), play::Intent::click);
}

bool Player::sees(std::string_view text) const {
    return std::ranges::any_of(texts(), [&](const std::string& seen) { return seen.find(text) != std::string::npos; });
}

std::vector<std::string> Player::texts() const {
    std::vector<std::string> texts;
    for (play::Sighting& seen : play::textsInSight())
        texts.push_back(std::move(seen.text));
    return texts;
}

std::vector<play::Finding> Player::audit(const std::vector<std::string>& chineseAllowed) const {
    return play::auditScreen(chineseAllowed);
}

const engine::DrawList& Player::picture() {
    return application_->frame();
}

bool Player::showsTheScene() const {
    return application_->showsTheScene();
}

bool Player::spendTimeToSpare() {
    return application_->spendTimeToSpare();
}

void Player::screenshot(const std::filesystem::path& file) {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    application_->saveScreenshot(file);
}

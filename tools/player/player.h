#pragma once

#include "app/wiring.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "player/audit.h"
#include "player/failure.h"
#include "player/sight.h"
#include "player/target.h"
#include "player/temporary_folder.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Application;
class DrawList;
} // namespace engine

/// The machine that a `Player` sits at.
struct PlayerOptions {
    std::filesystem::path dataFolder; ///< A temporary one unless given.
    std::uint64_t seed = 1;
    std::string language; ///< "CN", "TC" or "EN"; unless given, what the settings say.
    engine::screen::Resolution size{1920, 1080};
    engine::Platform platform = engine::Platform::Linux; ///< On a phone the pointer is a finger.
    bool privacyAccepted = true;                         ///< False starts as a new installation does.
    app::LaunchOptions launch;
    std::function<void()> stage; ///< Fills an empty scene, which then runs in place of the game's first one.
    /// A window on a display that shows nothing, which each frame is put on as in the real program, at most sixty a
    /// second: a scene that starts is held off it while its pictures are read.
    bool window = false;
};

/// Plays the real game without a display, through the same input that a window would deliver. See docs/driving.md.
///
/// Time passes only in its calls, and an action returns once the game has answered it. What a player could not do
/// throws a `play::Failure` that says why. There is one at a time.
class Player {
public:
    using Target = play::Target;

    /// How long, in seconds of the game's time, a wait lasts unless told otherwise.
    static constexpr float patience = 10;

    explicit Player(PlayerOptions options = {});
    ~Player();

    /// Quits and starts again with the same data folder. The live game and settings are forgotten, but other statics
    /// are not, since the process goes on.
    void restart();

    // Time

    void frames(int count = 1);
    void seconds(float duration);
    /// `what` completes "Waited for ..." if the time runs out.
    void waitUntil(const std::function<bool()>& condition, std::string_view what = "a condition",
                   float limit = patience);
    /// Until it is shown and nothing covers it.
    void waitFor(const Target& target, float limit = patience);
    void waitForText(std::string_view text, float limit = patience);
    void waitForScene(std::string_view name, float limit = patience);

    // The pointer

    /// Scrolls to it if it is in a list, and clicks its middle. Hidden, off the screen, covered or disabled, it fails.
    void click(const Target& target);
    /// Clicks the button that reads `caption`, whatever the blanks; a caption's key works in every language.
    void clickCaption(std::string_view caption);
    void clickCaption(std::string_view caption, const Target& within);
    /// Pixels run from the bottom left corner.
    void clickAt(engine::Vec2 pixel);
    void hover(const Target& target);
    void hoverAt(engine::Vec2 pixel);
    /// Where the pointer is.
    void rightClick();
    /// Clicks the "backButton" in front, or else the right mouse button.
    void back();
    /// Taps something on the map that has a collider, such as a city, first moving the camera there if need be, at its
    /// middle or else at another point where nothing lies over it: neither the HUD nor what hangs on another city, as a
    /// move button does, nor another city that the map gives the tap to first. What hangs on a city is tapped where it
    /// stands. Of a city and its copy, it taps the one that the map's mode takes. It is judged once the map stands
    /// still, as it does not while a move button pops up or the map glides; a camera that follows the running caravan
    /// may move. Off the screen or covered, it fails.
    void tap(const Target& target);
    /// Clicks the place on a slider that stands for `value`.
    void slide(const Target& slider, float value);
    /// Opens a dropdown and clicks one of its options.
    void choose(const Target& dropdown, int option);
    void drag(const Target& target, engine::Vec2 pixels);
    void dragAt(engine::Vec2 from, engine::Vec2 to);
    /// Puts the pointer down and keeps it there, until `release`.
    void press(const Target& target);
    void release();
    /// Turns the wheel where the pointer is; positive is away from the player.
    void wheel(float notches);
    /// Moves two fingers around the middle of the screen from one distance in pixels to another.
    void pinch(float from, float to);

    // The keyboard

    /// Presses and releases a key such as "space" or "7", or a chord such as "control+v".
    void key(std::string_view name, float secondsHeld = 0);
    /// Types into the field that is being edited.
    void type(std::string_view text);
    /// Clicks a field, deletes what it holds and types `text`.
    void fillIn(const Target& field, std::string_view text);

    /// Closes the window, as its close button or the desktop's key for it does.
    void closeWindow();

    // Looking, which takes no time

    engine::Object find(const Target& target) const { return target.one(); }
    /// Everything shown that the path fits; it may be nothing.
    std::vector<engine::Object> findAll(const Target& target) const { return target.candidates(); }
    /// The row of a list that shows `text`.
    engine::Object row(const Target& list, std::string_view text) const { return play::rowShowing(find(list), text); }
    /// Whether it is active, covered or not.
    bool isShown(const Target& target) const { return !findAll(target).empty(); }
    bool canClick(const Target& target) const;
    /// The text of a label or field without its tags; for anything else, the texts inside it joined by blanks.
    std::string text(const Target& target) const { return play::textOf(find(target)); }
    /// Whether a text in sight contains this one.
    bool sees(std::string_view text) const;
    /// Every text in sight, back to front: also rows that are scrolled away, but nothing behind a window.
    std::vector<std::string> texts() const;
    /// What is wrong with the screen. `chineseAllowed` names words that stay Chinese in an English game.
    std::vector<play::Finding> audit(const std::vector<std::string>& chineseAllowed = {}) const;
    /// What is to be painted.
    const engine::DrawList& picture();
    /// In a window: whether it shows the running scene, rather than the last picture while a scene that has started
    /// is held off it. Without a window, always.
    bool showsTheScene() const;
    /// What the real program's loop does when it has time to spare before the next step: reads ahead. Whether there is
    /// more to do.
    bool spendTimeToSpare();
    /// Writes the screen to a PNG file, creating its folder if need be.
    void screenshot(const std::filesystem::path& file);

private:
    void start();
    void deliverInput();
    void movePointer(engine::Vec2 pixel);
    void setPointerDown(bool down);
    /// Brings the pointer onto a widget, or fails with "Cannot <verb> ...".
    void approach(engine::Object object, std::string_view verb, bool toClick);

    PlayerOptions options_;
    std::optional<play::TemporaryFolder> temporaryFolder_;
    std::unique_ptr<engine::Application> application_;
    engine::Vec2 pointer_;
    bool pointerDown_ = false;
    bool languageUnstored_ = false; ///< Whether the settings file keeps another language than the one asked for.
};

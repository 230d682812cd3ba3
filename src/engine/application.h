#pragma once

#include "engine/platform/screen.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class DrawList;

/// The running program: its window, its sound and its frame loop. There is one at a time.
class Application {
public:
    /// A run without display or sound, on a manual clock, which its owner moves on with `step`.
    struct Headless {
        screen::Resolution resolution{1920, 1080};
    };

    /// Opens the window and the audio device. Throws if the assets, the font or the display are missing.
    explicit Application(const std::string& title);
    explicit Application(Headless headless);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Closes the scene.
    ~Application();

    /// Steps sixty times a second and draws what has changed, until the game quits.
    void run();

    /// From now on `run` writes a line to `file` for each turn of its loop that steps: when the turn began and how
    /// long it took up to the window's update, both in microseconds of the steady clock, and whether it painted.
    /// Throws if the file cannot be written.
    void recordFrameTimes(const std::filesystem::path& file);

    /// One step of logic: takes in the queued input and runs the scene. Errors of callbacks are logged.
    void step();

    /// What the screen shows now. It is built only if something has changed, and rasterises nothing.
    const DrawList& frame();

    /// Puts what the screen shows on the window, where it has changed, as each turn of `run` does after its steps. Does
    /// nothing without a window.
    void present();

    /// What a turn of `run` does when 8 ms or more are left before the next step, once a starting scene shows: reads
    /// ahead what its hidden windows would draw (`readWindowsAhead`) and the ground around the view (`readWorldAhead`),
    /// a little at a time. Whether there is more to do.
    bool spendTimeToSpare();

    /// Writes what the screen shows now to a PNG file. Throws if it cannot.
    void saveScreenshot(const std::filesystem::path& file);

    /// How often the window has been painted.
    std::uint64_t framesDrawn() const;
    /// Whether the window shows the running scene, rather than the last picture while a scene that has started is held
    /// off it or one is withheld. Without a window, always.
    bool showsTheScene() const;

private:
    /// The player closed the window: the program quits, unless the scene asks first.
    void answerClose();
    /// The frame as the scene stands now, whether it is shown or not.
    DrawList drawnAfresh();
    /// Whether the scene that has started is still to be kept off the window while its pictures are read.
    bool holdsStartingScene() const;
    void noteFrameTime(std::chrono::steady_clock::time_point begun, std::chrono::steady_clock::time_point done,
                       bool painted);

    struct State;
    std::unique_ptr<State> state_;
};

} // namespace engine

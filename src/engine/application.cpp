#include "engine/application.h"

#include "engine/audio/mixer.h"
#include "engine/platform/assets.h"
#include "engine/platform/clock.h"
#include "engine/platform/input.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/paint.h"
#include "engine/render/pictures.h"
#include "engine/render/presenter.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/ui/interface.h"
#include "engine/world/collider.h"
#include "engine/world/drawable.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <thread>
#include <variant>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

/// Rounded up, so that a second's worth of steps is never short of a second.
constexpr Ticks ticksPerStep = (ticksPerSecond + framesPerSecond - 1) / framesPerSecond;

/// After a longer hold-up the lost time is given up, rather than raced through.
constexpr int mostStepsPerPicture = 6;

constexpr std::string_view iconSprite = "Image/appIcon";

/// A zoom holds still once the camera has kept its size this many steps; then what was stretched is painted afresh.
/// A wheel zooms a notch at a time, and these few steps bridge the gaps between the notches of one turn.
constexpr int stepsToSettle = 6;

/// The longest that a starting scene is held off the window while its pictures are read, so that a picture which
/// cannot be read never keeps it away.
constexpr Ticks mostHeld = ticksPerSecond;

/// A picture that is let go gives its pages back to the system at once. Left to itself, the allocator raises the size
/// from which it maps a block apart to that of each such block freed, and from then on carves pictures out of its
/// heap, which keeps the pages of every picture dropped. The workers that read pictures share the one heap: each would
/// otherwise get a heap of its own, which keeps what it freed.
void giveBackDroppedPictures() {
#ifdef __GLIBC__
    constexpr int mappedApartFrom = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, mappedApartFrom);
    mallopt(M_ARENA_MAX, 1);
#endif
}

bool isCloseRequest(const input::Event& event) {
    return std::holds_alternative<input::CloseRequest>(event);
}

} // namespace

struct Application::State {
    std::optional<Window> window;
    std::optional<Presenter> presenter;
    SoftwarePainter screenshotPainter;

    DrawList frame;
    std::optional<std::uint64_t> frameChangeCount;
    /// The interface's part of `frame`, kept while only the world changes.
    DrawList interface;
    std::optional<std::uint64_t> interfaceChangeCount;
    /// The world's part of `frame`, kept while only the interface changes.
    DrawList world;
    std::optional<std::uint64_t> worldChangeCount;
    screen::Resolution frameResolution;
    /// The scene that the last frame showed.
    Object frameScene;
    /// Since when a scene that has started is held off the window, which shows the last picture until the pictures
    /// of `starting`, the scene's frame, are read.
    std::optional<Ticks> holdingSince;
    DrawList starting;
    bool frameIsShown = false;
    std::uint64_t framesDrawn = 0;

    const Camera* camera = nullptr;
    float cameraSize = 0;
    int stepsSinceZoom = stepsToSettle;
    bool shownRoughly = false;

    std::ofstream frameTimes;

    void noteZoom() {
        const Camera* now = Camera::main();
        const bool zoomed = now != nullptr && now == camera && now->size() != cameraSize;
        stepsSinceZoom = zoomed ? 0 : std::min(stepsSinceZoom + 1, stepsToSettle);
        camera = now;
        cameraSize = now != nullptr ? now->size() : 0;
    }
};

Application::Application(const std::string& title) : state_(std::make_unique<State>()) {
    giveBackDroppedPictures();
    fontFile(false);
    fontFile(true);
    Window& window = state_->window.emplace(title);
    if (spriteExists(iconSprite))
        window.setIcon(pictures::fileOf(Sprite(iconSprite)));
    screen::restoreMode();
    state_->presenter.emplace(window);
    mixer::open();
}

Application::Application(Headless headless) : state_(std::make_unique<State>()) {
    giveBackDroppedPictures();
    screen::setResolution(headless.resolution, false);
    screen::restoreMode();
    useManualClock();
}

Application::~Application() {
    runLogged(closeScene);
    mixer::close();
    input::reset();
    cancelQuit();
}

void Application::run() {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::nanoseconds stepLength{ticksPerStep * 100};
    constexpr std::chrono::milliseconds timeToSpare{8};

    for (Clock::time_point due = Clock::now(); !quitRequested();) {
        std::this_thread::sleep_until(due);
        if (state_->window)
            state_->window->pollEvents();
        const Clock::time_point now = Clock::now();
        const std::uint64_t drawnBefore = state_->framesDrawn;
        due = std::max(due, now - (mostStepsPerPicture - 1) * stepLength);
        const bool steps = due <= now;
        for (; due <= now && !quitRequested(); due += stepLength)
            step();
        runLogged([this] { present(); });
        if (steps && state_->frameTimes.is_open())
            noteFrameTime(now, Clock::now(), state_->framesDrawn != drawnBefore);
        if (Clock::now() + timeToSpare < due)
            spendTimeToSpare();
    }
}

bool Application::spendTimeToSpare() {
    // Once a starting scene shows, what its windows will draw, and the ground around the view.
    if (state_->holdingSince)
        return false;
    bool more = false;
    runLogged([&] { more = readWindowsAhead(); });
    runLogged([&] {
        more = readWorldAhead(state_->stepsSinceZoom < stepsToSettle,
                              [this](const DrawList& list, screen::Resolution resolution, Rect area) {
                                  if (state_->presenter)
                                      state_->presenter->scaleAhead(list, resolution, area);
                              }) ||
               more;
    });
    return more;
}

void Application::recordFrameTimes(const std::filesystem::path& file) {
    state_->frameTimes.open(file);
    if (!state_->frameTimes)
        throw std::runtime_error("cannot write " + file.string());
}

void Application::noteFrameTime(std::chrono::steady_clock::time_point begun, std::chrono::steady_clock::time_point done,
                                bool painted) {
    using std::chrono::microseconds;
    const auto micros = [](auto duration) { return std::chrono::duration_cast<microseconds>(duration).count(); };
    // Flushed at once, so that a program that is stopped leaves its figures whole.
    state_->frameTimes << micros(begun.time_since_epoch()) << ' ' << micros(done - begun) << ' ' << painted
                       << std::endl;
}

void Application::step() {
    if (!state_->window)
        advanceManualClock(ticksPerStep);
    const bool hadFocus = hasFocus();
    // What the player does to a picture that is gone is not done to the scene behind it, which they cannot see yet.
    input::setSceneUnseen(!showsTheScene());
    input::beginStep();

    beginFrame();
    if (hasFocus() != hadFocus)
        reportFocusToScene(hasFocus());
    if (std::ranges::any_of(input::events(), isCloseRequest))
        answerClose();
    runNextStepCalls();
    if (Camera* camera = Camera::main())
        camera->drift();
    stepContacts();
    runLogged(dispatchInterfaceInput);
    runLogged(updateScene);
    runLogged(endFrame);
    state_->noteZoom();
}

void Application::answerClose() {
    if (!sceneHoldsClose())
        return requestQuit();
    // Closed from the taskbar, the window may be out of sight while it asks.
    if (state_->window)
        state_->window->bringToFront();
}

const DrawList& Application::frame() {
    State& state = *state_;
    if (sceneWithheld())
        return state.frame;
    if (sceneRoot() != state.frameScene) {
        state.frameScene = sceneRoot();
        // A screenshot waits for the pictures; a window goes on turning, and shows the last picture meanwhile.
        if (state.window) {
            state.holdingSince = steadyTicks();
            state.frameChangeCount.reset();
        } else {
            pictures::dropLargeUnusedAfterNextFrame(sceneName());
        }
    }
    // While a loading bar runs, what the first frame of the scene being loaded drew the last time is read again.
    if (const std::string_view loading = sceneBeingLoaded(); !loading.empty())
        pictures::readAhead(loading);
    const bool changed = state.frameChangeCount != changeCount() || state.frameResolution != screen::resolution();
    if (changed && state.holdingSince) {
        state.starting = drawnAfresh();
        startReadingPicturesOf(state.starting, screen::resolution());
    } else if (changed) {
        DrawList list = drawnAfresh();
        state.frameIsShown = state.frameIsShown && list == state.frame;
        state.frame = std::move(list);
    }
    if (state.holdingSince && !holdsStartingScene()) {
        // Not sooner: the last picture, painted again meanwhile, would let go of what is read for this scene, and its
        // first frame would wait for it.
        pictures::dropLargeUnusedAfterNextFrame(sceneName());
        state.holdingSince.reset();
        state.frameIsShown = false;
        state.frame = std::exchange(state.starting, {});
    }
    return state.frame;
}

DrawList Application::drawnAfresh() {
    State& state = *state_;
    const bool resized = state.frameResolution != screen::resolution();
    const bool interfaceChanged = state.interfaceChangeCount != interfaceChangeCount();
    // The interface first: its layout places what lies within its boxes, the world's pictures among them.
    if (interfaceChanged || resized) {
        state.interface.clear();
        runLogged([&] { drawInterface(state.interface); });
        state.interfaceChangeCount = interfaceChangeCount();
    }
    // What only the interface changed leaves the world's part as it was, unless the world draws within a box.
    if (state.worldChangeCount != worldChangeCount() || resized || (interfaceChanged && worldLiesInBoxes())) {
        state.world.clear();
        runLogged([&] { drawWorldAfterChanges(state.world); });
        state.worldChangeCount = worldChangeCount();
    }
    DrawList list = state.world;
    list.append(state.interface);
    state.frameChangeCount = changeCount();
    state.frameResolution = screen::resolution();
    return list;
}

bool Application::holdsStartingScene() const {
    if (!pictures::beingRead())
        return false;
    if (steadyTicks() - *state_->holdingSince < mostHeld)
        return true;
    pictures::stopAwaitingWhatIsRead();
    return false;
}

void Application::present() {
    State& state = *state_;
    if (!state.window || state.window->isMinimized())
        return;
    const DrawList& list = frame();
    const bool damaged = state.window->takeDamage();
    const bool zooming = state.stepsSinceZoom < stepsToSettle;
    if (std::exchange(state.frameIsShown, true) && !damaged && !(state.shownRoughly && !zooming))
        return;
    state.presenter->show(list, zooming, damaged);
    state.shownRoughly = state.presenter->showsRoughly();
    ++state.framesDrawn;
}

void Application::saveScreenshot(const std::filesystem::path& file) {
    paint(frame(), screen::resolution(), state_->screenshotPainter);
    state_->screenshotPainter.canvas().save(file);
}

std::uint64_t Application::framesDrawn() const {
    return state_->framesDrawn;
}

bool Application::showsTheScene() const {
    const State& state = *state_;
    return !state.window || (!sceneWithheld() && !state.holdingSince && sceneRoot() == state.frameScene);
}

} // namespace engine

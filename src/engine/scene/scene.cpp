/*
 * Holds the one running scene, at most one pending load, the template cache and the frame counter.
 * A load request only stores build steps; endFrame runs a share of them each frame under a
 * detached root, and swaps that root in once all are taken and activation is allowed. A newer
 * request replaces a pending one. A frame must go through beginFrame, updateScene and endFrame in
 * that order, because routines and tweens measure time by the counter.
 */
#include "engine/scene/scene.h"

#include "engine/platform/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine.h"
#include "engine/scene/tween.h"

#include <fmt/format.h>
#include <map>
#include <stdexcept>

namespace engine {

struct SceneLoad::State {
    std::string name;
    std::vector<SceneSource::Step> steps;
    /// How many steps one frame takes.
    std::size_t pace = 0;
    // Steps begun so far; also the index of the next one.
    std::size_t taken = 0;
    Object root;
    /// Built over several frames, rather than at the end of this one.
    bool stepped = false;
    bool mayActivate = true;
    bool done = false;
};

namespace {

/// A stepped load takes a fixed number of frames, not a time, so that a game replays exactly.
constexpr std::size_t framesPerSteppedLoad = 30;

SceneSource sceneSource;
std::map<std::string, Object, std::less<>> templates;
Object root;
std::string runningName;
std::shared_ptr<SceneLoad::State> pendingLoad;
std::uint64_t frames = 0;
std::function<void()> frameEnding;
bool withheld = false;

void dropPendingLoad() {
    if (const auto load = std::exchange(pendingLoad, {}))
        load->root.destroy();
}

std::shared_ptr<SceneLoad::State> requestLoad(std::string_view name, std::size_t overFrames) {
    // The source is asked first, so if it throws, an earlier pending load is still in place.
    auto steps = sceneSource.scene ? sceneSource.scene(name) : std::vector<SceneSource::Step>();
    // The + 1 keeps the pace above zero and covers the remainder: 95 steps over 30 frames give 4 a
    // frame, and over 1 frame give 96, which takes them all at once.
    const std::size_t pace = steps.size() / overFrames + 1;
    dropPendingLoad();
    pendingLoad = std::make_shared<SceneLoad::State>(SceneLoad::State{.name = std::string(name),
                                                                      .steps = std::move(steps),
                                                                      .pace = pace,
                                                                      .root = Object::create("", {}),
                                                                      .stepped = overFrames > 1});
    return pendingLoad;
}

void destroyRunningScene() {
    if (root)
        Lifecycle::destroy(root.node());
    Lifecycle::destroyDoomed();
    killAllTweens();
    runningName.clear();
    withheld = false;
}

void activate(SceneLoad::State& load) {
    // The old scene must go before the root is replaced. The new root and name are set before any
    // handler runs, so handlers that ask for the scene see the new one.
    destroyRunningScene();
    root = load.root;
    runningName = load.name;
    load.done = true;
    Lifecycle::openRoot(root.node());
    Lifecycle::runStarts();
}

void advanceLoad() {
    // Taken out while it runs, so that a step which fails ends the load.
    const auto load = std::exchange(pendingLoad, {});
    for (std::size_t i = 0; i < load->pace && load->taken < load->steps.size(); ++i)
        load->steps[load->taken++](load->root);
    // A finished load that is held back is put back each frame with no steps left to run. When it
    // activates, pendingLoad is left alone, so a start handler may already have requested the next
    // scene.
    if (load->taken == load->steps.size() && load->mayActivate)
        activate(*load);
    else
        pendingLoad = load;
}

Object activeAt(Object start, std::string_view rest) {
    const Object found = rest.empty() ? start : start.tryFind(rest);
    return found && found.active() ? found : Object();
}

/// Level by level, so that the few objects near the root are found without a walk through the whole map.
Object search(std::string_view first, std::string_view rest) {
    // Walked by index, since push_back may move the queue's storage.
    std::vector<const Node*> queue{&sceneRoot().node()};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (Node* child : queue[i]->children) {
            if (!child->active)
                continue;
            // A match that lacks the rest of the path, or is inactive there, does not end the
            // search: the child is queued like the others, and the same name may succeed further
            // on.
            if (const Object found = child->name == first ? activeAt(Object(child), rest) : Object())
                return found;
            queue.push_back(child);
        }
    }
    return {};
}

} // namespace

void setSceneSource(SceneSource source) {
    sceneSource = std::move(source);
    for (const auto& [path, object] : std::exchange(templates, {}))
        object.destroy();
}

Object sceneRoot() {
    if (!root) {
        // Made on demand, so callers get an open, empty root before the first load and after
        // closeScene.
        root = Object::create("", {});
        Lifecycle::openRoot(root.node());
    }
    return root;
}

const std::string& sceneName() {
    return runningName;
}

Object findInScene(std::string_view path) {
    const std::size_t slash = path.find('/');
    return search(path.substr(0, slash), slash == std::string_view::npos ? "" : path.substr(slash + 1));
}

Object objectTemplate(std::string_view path) {
    if (const auto known = templates.find(path); known != templates.end())
        return known->second;
    const Object built = sceneSource.objectTemplate(path);
    if (!built)
        throw std::out_of_range(fmt::format("there is no object template '{}'", path));
    // Only successes are kept; later calls return this same object, while a failed path is asked
    // for again.
    return templates[std::string(path)] = built;
}

void loadScene(std::string_view name) {
    requestLoad(name, 1);
}

void withholdScene() {
    withheld = true;
}

bool sceneWithheld() {
    return withheld;
}

SceneLoad SceneLoad::begin(std::string_view name) {
    SceneLoad load;
    load.state_ = requestLoad(name, framesPerSteppedLoad);
    return load;
}

float SceneLoad::progress() const {
    // Also covers a scene without steps, which would otherwise divide 0 by 0. With 10 of 40 steps
    // taken, the line below gives 0.225.
    if (state_->taken == state_->steps.size())
        return state_->done ? 1 : readyProgress;
    return readyProgress * static_cast<float>(state_->taken) / static_cast<float>(state_->steps.size());
}

bool SceneLoad::done() const {
    return state_->done;
}

void SceneLoad::allowActivation(bool allowed) const {
    state_->mayActivate = allowed;
}

std::string_view sceneBeingLoaded() {
    // The view points into the pending load and lasts no longer than it. Build steps see it empty,
    // as advanceLoad has taken the load out.
    return pendingLoad && pendingLoad->stepped ? std::string_view(pendingLoad->name) : std::string_view();
}

std::uint64_t frameCount() {
    return frames;
}

void beginFrame() {
    ++frames;
}

void updateScene() {
    Lifecycle::runStarts();
    Lifecycle::runFrames();
    stepRoutines();
    stepTweens();
}

void setFrameEnding(std::function<void()> ending) {
    frameEnding = std::move(ending);
}

void endFrame() {
    if (frameEnding)
        runLogged(frameEnding);
    Lifecycle::destroyDoomed();
    if (pendingLoad)
        runLogged(advanceLoad);
    // A second pass for what the build steps or the new scene's first handlers doomed.
    Lifecycle::destroyDoomed();
}

void stepScene() {
    beginFrame();
    updateScene();
    endFrame();
}

void reportFocusToScene(bool focused) {
    Lifecycle::reportFocus(sceneRoot().node(), focused);
}

bool sceneHoldsClose() {
    return Lifecycle::holdClose(sceneRoot().node());
}

void closeScene() {
    // Comes first so that the dropped root, which is only doomed here, is destroyed in the same
    // call.
    dropPendingLoad();
    destroyRunningScene();
}

} // namespace engine

#pragma once

#include "engine/scene/object.h"

#include <functional>

namespace engine {

/// Where scenes and object templates come from.
struct SceneSource {
    /// Adds a share of a scene's objects to its root, which is not yet active.
    using Step = std::function<void(Object root)>;

    std::function<std::vector<Step>(std::string_view name)> scene;
    /// An object without a parent, or none if there is no such template.
    std::function<Object(std::string_view path)> objectTemplate;
};

/// Also forgets the templates of the previous source.
void setSceneSource(SceneSource source);

/// The nameless object that holds the running scene.
Object sceneRoot();
const std::string& sceneName();

/// An active object at a path whose first name may stand at any depth, such as "UICanvas/windowFatherNode"; or none.
Object findInScene(std::string_view path);
/// The template of that path, to be instantiated and never changed. It is an error if there is none.
Object objectTemplate(std::string_view path);

/// Replaces the scene when this frame is over.
void loadScene(std::string_view name);
/// Keeps the running scene off the screen until the next one starts, which leaves the last picture shown: for a
/// scene that gives up as it starts.
void withholdScene();
bool sceneWithheld();

/// A scene that is being built over several frames while the present one runs on.
class SceneLoad {
public:
    /// Progress stays here while the activation is held back.
    static constexpr float readyProgress = 0.9f;

    static SceneLoad begin(std::string_view name);
    float progress() const;
    bool done() const;
    /// Allowed unless held back.
    void allowActivation(bool allowed) const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

/// The name of the scene that a `SceneLoad` is building, while it lasts; otherwise empty.
std::string_view sceneBeingLoaded();

/// Frames since the program started.
std::uint64_t frameCount();

/// Begins a frame. Input is delivered after this, and so counts as part of the frame.
void beginFrame();
/// Runs first-frame and frame handlers, routines and tweens.
void updateScene();
/// Runs what the game asked to be done once the frame's input and handlers are through, then destroys what was
/// doomed, and advances or finishes a scene change.
void endFrame();
/// What the game does at the end of each frame, before anything is destroyed or loaded: one call, set once.
void setFrameEnding(std::function<void()> ending);
/// All three, for a frame without input.
void stepScene();

void reportFocusToScene(bool focused);
/// Whether the running scene keeps the window open when the player closes it (`Attachment::onCloseRequest`).
bool sceneHoldsClose();
/// Destroys the scene and drops any pending change, leaving an empty one.
void closeScene();

} // namespace engine

#pragma once

#include "engine/scene/object.h"

#include <coroutine>
#include <utility>

namespace engine {

/// Logic runs at a fixed rate, whatever the display does.
inline constexpr int framesPerSecond = 60;
inline constexpr float frameSeconds = 1.0f / framesPerSecond;

/// The number of frames after which that much time has passed.
int framesFor(float seconds);

/// What a routine can `co_await`.
struct Wait {
    int frames = 1;
};

inline Wait nextFrame() {
    return {};
}
inline Wait seconds(float duration) {
    return {framesFor(duration)};
}

/// The return type of a coroutine that spreads its steps over frames. Take its parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        int framesToWait = 0;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static std::suspend_always final_suspend() noexcept { return {}; }
        static void return_void() {}
        static void unhandled_exception() { throw; }
        std::suspend_always await_transform(Wait wait) {
            framesToWait = wait.frames;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs up to the next wait and gives its length in frames, or 0 at the end.
    int advance();

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Names a routine that has been started. It may outlive the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}

    bool running() const;
    /// A routine that stops itself goes on to its next wait, and ends there.
    void stop() const;

private:
    std::uint64_t id_ = 0;
};

/// Runs the first step at once. The routine dies when `owner` stops being active, and never runs if it is not.
RoutineHandle startRoutine(Object owner, Routine routine);
void stopRoutines(Object owner);

// Called by the scene.
void stopRoutinesOfInactiveObjects();
void stepRoutines();

} // namespace engine

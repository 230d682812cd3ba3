/*
 * Runs coroutines as tasks tied to an owner object. Starting one resumes it at once, and
 * stepRoutines resumes it again in the frame its last wait leads to. Stopping only clears a flag;
 * the entry and its coroutine go at the end of stepRoutines, so a routine can stop itself or
 * others while it runs.
 */
#include "engine/scene/routine.h"

#include "engine/platform/log.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <list>

namespace engine {
namespace {

struct Running {
    std::uint64_t id;
    Object owner;
    Routine routine;
    std::uint64_t dueFrame = 0;
    bool alive = true;
};

/// A list, because a routine may start others while it is being resumed.
std::list<Running> routines;
// Raised before use, so ids start at 1 and the 0 of a default handle matches no routine.
std::uint64_t lastId = 0;

void resume(Running& running) {
    int wait = 0;
    // The wait stays 0 unless advance returns, so a routine that throws is dropped like one that
    // has ended.
    runLogged([&] { wait = running.routine.advance(); });
    running.dueFrame = frameCount() + static_cast<std::uint64_t>(wait);
    running.alive = running.alive && wait > 0;
}

template <class Predicate>
void stopIf(Predicate predicate) {
    for (Running& running : routines)
        running.alive = running.alive && !predicate(running);
}

} // namespace

// Zero and negative times still give 1 frame; 0.51 s is 30.6 frames and gives 31.
int framesFor(float seconds) {
    // 0.1 s is six frames, although the float is a little more than a tenth.
    constexpr float slack = 0.001f;
    constexpr float longest = 1e9f;
    return static_cast<int>(std::fmin(std::fmax(std::ceil(seconds * framesPerSecond - slack), 1.0f), longest));
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

int Routine::advance() {
    handle_.resume();
    return handle_.done() ? 0 : std::max(1, handle_.promise().framesToWait);
}

bool RoutineHandle::running() const {
    return std::ranges::any_of(routines, [this](const Running& running) { return running.id == id_ && running.alive; });
}

void RoutineHandle::stop() const {
    stopIf([this](const Running& running) { return running.id == id_; });
}

RoutineHandle startRoutine(Object owner, Routine routine) {
    if (!owner.active())
        return {};
    routines.push_back({++lastId, owner, std::move(routine)});
    Running& started = routines.back();
    resume(started);
    return RoutineHandle(started.id);
}

void stopRoutines(Object owner) {
    stopIf([owner](const Running& running) { return running.owner == owner; });
}

void stopRoutinesOfInactiveObjects() {
    stopIf([](const Running& running) { return !running.owner || !running.owner.active(); });
}

void stepRoutines() {
    // The walk also reaches routines started during it, but their wait of at least 1 frame makes
    // them not yet due.
    for (Running& running : routines)
        if (running.alive && running.dueFrame <= frameCount())
            resume(running);
    routines.remove_if([](const Running& running) { return !running.alive; });
}

} // namespace engine

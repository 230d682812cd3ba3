/*
 * Plays value changes and callbacks by whole frames. The list of tweens owns each running state,
 * while handles refer to it weakly and do nothing once it is gone. Each frame stepTweens turns the
 * frame counter into a frame number since launch; playTo maps that to a cycle and a place in it,
 * and playCycle applies the eased value and drives the steps of a sequence. A tween put into a
 * sequence leaves the list and is played by the sequence alone.
 */
#include "engine/scene/tween.h"

#include "engine/platform/log.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <numbers>

namespace engine {

struct Tween::State {
    /// A tween's place in a sequence.
    struct Step {
        // Counted from the start of the sequence's cycle, after the sequence's own delay.
        int firstFrame;
        std::shared_ptr<State> tween;
    };

    Object target;
    // Tells a tween made without a target from one whose target has died, since both handles read
    // as none.
    bool hasTarget = false;
    int frames = 0;
    int delay = 0;
    int times = 1;
    bool yoyo = false;
    Ease ease = Ease::outQuad;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::function<void()> complete;
    std::vector<Step> steps;
    std::uint64_t startFrame = 0;
    bool alive = true;

    // An endless tween counts as one cycle, which is also all it plays inside a sequence. A delay
    // of 6 and 2 cycles of 30 frames give 66.
    int length() const { return delay + frames * std::max(times, 1); }
    void playTo(int frame);
    void playCycle(int from, int to);
    // The last frame played, counting the delay; -1 before the first and again when a sequence
    // enters a new cycle.
    int played = -1;
};

namespace {

using State = Tween::State;

std::vector<std::shared_ptr<State>> tweens;

// Runs from 0 to 1 but dips below 0 on the way: 0.5 gives about -0.088. Setters must accept values
// outside the range.
float overshoot(float t) {
    constexpr float pull = 1.70158f;
    return t * t * ((pull + 1) * t - pull);
}

float bounce(float t) {
    struct Arc {
        float end, top, floor;
    };
    constexpr float span = 2.75f;
    // Each arc is a parabola with its lowest point at top. For t = 0.5 the scaled time is 1.375,
    // which falls in the second arc: 0.125 squared plus 0.75 is about 0.766.
    for (const Arc arc : {Arc{1, 0, 0}, Arc{2, 1.5f, 0.75f}, Arc{2.5f, 2.25f, 0.9375f}, Arc{span, 2.625f, 0.984375f}})
        if (const float x = t * span - arc.top; t * span < arc.end)
            return x * x + arc.floor;
    return 1;
}

float eased(Ease ease, float t) {
    switch (ease) {
    case Ease::linear:
        return t;
    case Ease::inQuad:
        return t * t;
    case Ease::outQuad:
        return t * (2 - t);
    case Ease::inOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::inSine:
        return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
    case Ease::outSine:
        return std::sin(t * std::numbers::pi_v<float> / 2);
    case Ease::inOutSine:
        return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::inBack:
        return overshoot(t);
    case Ease::outBack:
        return 1 - overshoot(1 - t);
    case Ease::outBounce:
        return bounce(t);
    }
    return t;
}

int framesOrNone(float seconds) {
    // framesFor never gives less than 1, so no time at all is handled here; this lets a call in a
    // sequence take no frames.
    return seconds > 0 ? framesFor(seconds) : 0;
}

std::shared_ptr<State> launch(Object target, float seconds) {
    return tweens.emplace_back(std::make_shared<State>(State{
        .target = target, .hasTarget = bool(target), .frames = framesOrNone(seconds), .startFrame = frameCount()}));
}

template <class Change>
Tween changed(const std::weak_ptr<State>& handle, Change change) {
    if (const auto state = handle.lock())
        change(*state);
    return Tween(handle);
}

void insert(State& sequence, const std::shared_ptr<State>& tween, int firstFrame) {
    // The sequence must be the only one to advance it, or it would play twice a frame.
    std::erase(tweens, tween);
    sequence.steps.push_back({firstFrame, tween});
    // The length is read once, here, so a tween's delay and loops have to be set before it is
    // added. A longer joined tween extends the sequence.
    sequence.frames = std::max(sequence.frames, firstFrame + tween->length());
}

} // namespace

/// Moves within one cycle. `from` is -1 on entering it.
void State::playCycle(int from, int to) {
    // A tween without duration jumps to its end value, avoiding 0 / 0.
    if (apply)
        apply(frames == 0 ? 1 : eased(ease, static_cast<float>(to) / static_cast<float>(frames)));
    for (const Step& step : steps) {
        // Lets finished steps play again in the next cycle of a loop.
        if (from < 0)
            step.tween->played = -1;
        // The cap makes a step land exactly on its last frame, after which played equals its
        // length and it is skipped. The sequence's own flag is checked for each step because a
        // callback may kill it.
        if (alive && to >= step.firstFrame && step.tween->played < step.tween->length())
            step.tween->playTo(std::min(to - step.firstFrame, step.tween->length()));
    }
}

void State::playTo(int frame) {
    if (frame < delay || (hasTarget && !target))
        return;
    // Emptied before the call, so the starting value is read once, after the delay, and later
    // cycles reuse it.
    if (begin)
        std::exchange(begin, {})();
    const int before = std::max(std::exchange(played, frame) - delay, -1);
    const int now = frame - delay;
    // The - 1 leaves a cycle's last frame in that cycle, so the end value is shown. With 30
    // frames, 30 is place 30 of cycle 0 and 31 is place 1 of cycle 1; with yoyo the latter plays
    // as 29.
    const int cycle = frames == 0 ? 0 : std::max(now - 1, 0) / frames;
    const int within = std::min(now - cycle * frames, frames);
    const bool entering = before < 0 || (cycle > 0 && within == 1);
    playCycle(entering ? -1 : within - 1, yoyo && cycle % 2 == 1 ? frames - within : within);
    // The callback is skipped if the tween was killed during this very frame.
    if (alive && times != forever && frame >= length() && complete)
        complete();
}

Tween Tween::ease(Ease ease) const {
    return changed(state_, [&](State& state) { state.ease = ease; });
}

Tween Tween::delay(float seconds) const {
    return changed(state_, [&](State& state) { state.delay = framesOrNone(seconds); });
}

Tween Tween::loop(int times) const {
    return changed(state_, [&](State& state) { state.times = times; });
}

Tween Tween::yoyo(int times) const {
    return changed(state_, [](State& state) { state.yoyo = true; }).loop(times);
}

Tween Tween::onComplete(std::function<void()> callback) const {
    return changed(state_, [&](State& state) { state.complete = std::move(callback); });
}

bool Tween::playing() const {
    const auto state = state_.lock();
    return state && state->alive;
}

void Tween::kill() const {
    changed(state_, [](State& state) { state.alive = false; });
}

Sequence::Sequence(Object target) : Tween(launch(target, 0)) {}

const Sequence& Sequence::append(const Tween& tween) const {
    // Starts at the current end of the whole sequence, not of the last step: after 30 frames
    // joined by 60, the next one starts at 60.
    changed(state_, [&](State& state) { insert(state, tween.state_.lock(), state.frames); });
    return *this;
}

const Sequence& Sequence::join(const Tween& tween) const {
    changed(state_, [&](State& state) {
        insert(state, tween.state_.lock(), state.steps.empty() ? 0 : state.steps.back().firstFrame);
    });
    return *this;
}

const Sequence& Sequence::wait(float seconds) const {
    return append(Tween(launch({}, seconds)));
}

const Sequence& Sequence::call(std::function<void()> callback) const {
    // Its length is 0, so it is played once per cycle, in the frame its place is reached, and
    // completes there.
    return append(after(0, std::move(callback)));
}

Tween animate(Object target, float seconds, std::function<void(float)> apply, std::function<void()> begin) {
    const auto state = launch(target, seconds);
    state->apply = std::move(apply);
    state->begin = std::move(begin);
    return Tween(state);
}

Tween moveTo(Object object, Vec3 position, float seconds) {
    return tweenValue(
        object, [=] { return object.position(); }, [=](Vec3 at) { object.setPosition(at); }, position, seconds);
}

Tween moveLocalTo(Object object, Vec3 position, float seconds) {
    return tweenValue(
        object, [=] { return object.localPosition(); }, [=](Vec3 at) { object.setLocalPosition(at); }, position,
        seconds);
}

Tween scaleTo(Object object, Vec3 scale, float seconds) {
    return tweenValue(
        object, [=] { return object.scale(); }, [=](Vec3 size) { object.setScale(size); }, scale, seconds);
}

Tween scaleTo(Object object, float scale, float seconds) {
    return scaleTo(object, {scale, scale, 1}, seconds);
}

Tween rotateTo(Object object, float degrees, float seconds) {
    return tweenValue(
        object, [=] { return object.rotation(); }, [=](float angle) { object.setRotation(angle); }, degrees, seconds);
}

Tween after(float seconds, std::function<void()> callback) {
    // Without a target it can be stopped only through its handle or by the end of the scene. Even
    // a delay of 0 waits for the next frame.
    return Tween(launch({}, seconds)).onComplete(std::move(callback));
}

void killTweens(Object target) {
    // A destroyed target equals an empty handle, so without hasTarget this could also stop tweens
    // that never had one.
    for (const auto& tween : tweens)
        tween->alive = tween->alive && !(tween->hasTarget && tween->target == target);
}

void stepTweens() {
    // A callback may start more tweens, so the walk is over a copy.
    for (const auto& tween : std::vector(tweens)) {
        const int frame = static_cast<int>(frameCount() - tween->startFrame);
        // Frame 0 is the one in which the tween was made; it starts with the next.
        if (!tween->alive || frame == 0)
            continue;
        bool failed = true;
        runLogged([&] {
            tween->playTo(frame);
            failed = false;
        });
        const bool ended = tween->times != Tween::forever && frame >= tween->length();
        // Read again after playing, since a callback may have killed the tween or destroyed its
        // target.
        tween->alive = tween->alive && !failed && !ended && (!tween->hasTarget || tween->target);
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->alive; });
}

void killAllTweens() {
    tweens.clear();
}

} // namespace engine

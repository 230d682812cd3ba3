#pragma once

#include "engine/scene/object.h"

#include <functional>

namespace engine {

enum class Ease { linear, inQuad, outQuad, inOutQuad, inSine, outSine, inOutSine, inBack, outBack, outBounce };

/// A handle to a change that is spread over time. A tween starts with the next frame, takes no notice of the game's
/// pause or of its object being hidden, and dies with its object or with the scene.
class Tween {
public:
    static constexpr int forever = -1;
    struct State;

    Tween() = default;
    explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}

    /// `Ease::outQuad` unless set.
    Tween ease(Ease ease) const;
    Tween delay(float seconds) const;
    /// Plays that many times, from the start each time.
    Tween loop(int times = forever) const;
    /// Plays that many times, every second time backwards.
    Tween yoyo(int times = forever) const;
    Tween onComplete(std::function<void()> callback) const;

    bool playing() const;
    /// Leaves the value where it is; the completion callback is not run.
    void kill() const;

protected:
    friend class Sequence;
    std::weak_ptr<State> state_;
};

/// Plays tweens one after another. Each reads its starting value when its turn first comes.
class Sequence : public Tween {
public:
    explicit Sequence(Object target = {});

    const Sequence& append(const Tween& tween) const;
    /// Starts together with the tween appended last.
    const Sequence& join(const Tween& tween) const;
    const Sequence& wait(float seconds) const;
    const Sequence& call(std::function<void()> callback) const;
};

/// Calls `begin` once and then `apply` each frame, with the eased progress from 0 to 1. `target` may be none.
Tween animate(Object target, float seconds, std::function<void(float)> apply, std::function<void()> begin = {});

/// Takes a value from what `get` yields at the start to `to`.
template <class T, class Get, class Set>
Tween tweenValue(Object target, Get get, Set set, T to, float seconds) {
    const auto from = std::make_shared<T>();
    return animate(
        target, seconds, [=](float t) { set(t == 1 ? to : mix(*from, to, t)); }, [=] { *from = get(); });
}

Tween moveTo(Object object, Vec3 position, float seconds);
Tween moveLocalTo(Object object, Vec3 position, float seconds);
Tween scaleTo(Object object, Vec3 scale, float seconds);
Tween scaleTo(Object object, float scale, float seconds);
Tween rotateTo(Object object, float degrees, float seconds);

/// A delayed call.
Tween after(float seconds, std::function<void()> callback);

void killTweens(Object target);

// Called by the scene.
void stepTweens();
void killAllTweens();

} // namespace engine

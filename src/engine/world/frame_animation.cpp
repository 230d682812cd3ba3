/*
 * Plays looping picture states on the object's sprite. Adding a state or changing a parameter
 * selects a state again, while `play` enters one directly; both end in `enter`, which restarts the
 * loop only when the state differs. The age in logic frames then decides which picture shows.
 */
#include "engine/world/frame_animation.h"

#include "engine/scene/routine.h"
#include "engine/world/world_sprite.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void FrameAnimation::addState(State state) {
    states_.push_back(std::move(state));
    selectState();
}

void FrameAnimation::setParameter(std::string_view name, int value) {
    // An unset parameter reads as 0, so setting it to 0 selects nothing and leaves a state begun
    // by `play` running.
    if (parameter(name) == value)
        return;
    parameters_[std::string(name)] = value;
    selectState();
}

int FrameAnimation::parameter(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found != parameters_.end() ? found->second : 0;
}

void FrameAnimation::play(std::string_view name) {
    const auto found = std::ranges::find(states_, name, &State::name);
    if (found == states_.end())
        throw std::invalid_argument("no animation state \"" + std::string(name) + '"');
    enter(static_cast<std::size_t>(found - states_.begin()));
}

void FrameAnimation::onFrame() {
    ++age_;
    showFrame();
}

void FrameAnimation::selectState() {
    const auto holds = [this](const auto& condition) { return parameter(condition.first) == condition.second; };
    const auto selected = [&](const State& state) { return std::ranges::all_of(state.when, holds); };
    // A state with no conditions matches whatever the parameters are; if none matches, the current
    // one goes on.
    if (const auto found = std::ranges::find_if(states_, selected); found != states_.end())
        enter(static_cast<std::size_t>(found - states_.begin()));
}

void FrameAnimation::enter(std::size_t state) {
    if (std::exchange(current_, state) == state)
        return;
    age_ = 0;
    showFrame();
}

void FrameAnimation::showFrame() const {
    WorldSprite* picture = object_ ? object_.tryGet<WorldSprite>() : nullptr;
    if (picture == nullptr || current_ >= states_.size() || states_[current_].frames.empty())
        return;
    const State& state = states_[current_];
    // The lower bound keeps a negative rate from becoming a negative index. With three pictures,
    // 4.5 frames passed gives 4 % 3, the second picture.
    const double framesPassed = age_ * std::max(double{state.framesPerSecond}, 0.0) / framesPerSecond;
    picture->setSprite(state.frames[static_cast<std::size_t>(framesPassed) % state.frames.size()]);
}

} // namespace engine

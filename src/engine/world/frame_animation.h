#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/attachment.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

/// Loops through pictures on its object's `WorldSprite`. Which ones depends on its state.
class FrameAnimation : public Attachment {
public:
    using Parameters = std::map<std::string, int, std::less<>>;

    struct State {
        std::string name;
        std::vector<Sprite> frames;
        float framesPerSecond = 8;
        Parameters when; ///< The parameter values that select it.
    };

    /// The first state that the parameters select is played, so add the most particular ones first.
    void addState(State state);

    /// Parameters start at 0; a flag is 0 or 1.
    void setParameter(std::string_view name, int value);
    int parameter(std::string_view name) const;

    /// Plays a state by name, until a parameter changes. An unknown name is an error.
    void play(std::string_view name);

    void onOpen() override { showFrame(); }
    void onFrame() override;
    std::unique_ptr<Attachment> copy() const override { return std::make_unique<FrameAnimation>(*this); }

private:
    void selectState();
    void enter(std::size_t state);
    void showFrame() const;

    std::vector<State> states_;
    Parameters parameters_;
    std::size_t current_ = std::string::npos;
    int age_ = 0; ///< Logic frames spent in the current state.
};

} // namespace engine

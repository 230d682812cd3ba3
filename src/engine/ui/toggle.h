#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/control.h"
#include "engine/ui/signal.h"

namespace engine {

/// A switch. Its state shows as the sprite of its child "Mark", or of its own image if it has no such child.
class Toggle : public Control {
public:
    Toggle(Sprite onSprite, Sprite offSprite) : onSprite_(onSprite), offSprite_(offSprite) {}

    Signal<bool> changed;

    bool isOn() const { return on_; }
    /// Fires `changed` if this is a change, after the others of its group have gone off.
    void setOn(bool on) { change(on, true); }
    void setOnSilently(bool on) { change(on, false); }

    void onClick() override;
    void onCreate() override { showState(); }
    std::unique_ptr<Attachment> copy() const override { return std::make_unique<Toggle>(*this); }

private:
    void change(bool on, bool announce);
    void showState() const;

    Sprite onSprite_;
    Sprite offSprite_;
    bool on_ = false;
};

/// Lets at most one of the toggles below it be on.
class ToggleGroup : public Attachment {
public:
    explicit ToggleGroup(bool allowsNone = false) : allowsNone_(allowsNone) {}

    /// Whether a click may switch off the one that is on.
    bool allowsNone() const { return allowsNone_; }
    std::vector<Toggle*> members() const;

    std::unique_ptr<Attachment> copy() const override { return std::make_unique<ToggleGroup>(*this); }

private:
    bool allowsNone_;
};

} // namespace engine

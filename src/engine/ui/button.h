#pragma once

#include "engine/ui/control.h"
#include "engine/ui/signal.h"

namespace engine {

/// Makes its box clickable.
class Button : public Control {
public:
    Signal<> clicked;

    void onClick() override { clicked.fire(object()); }
    std::unique_ptr<Attachment> copy() const override { return std::make_unique<Button>(*this); }
};

/// Reports the pointer coming and going. It takes no press away from a control around it.
class PointerArea : public Widget {
public:
    Signal<> entered;
    Signal<> left;
    Signal<> pressed;
    Signal<> released;

    bool catchesPointer() const override { return true; }
    void onHover(bool inside) override { (inside ? entered : left).fire(object()); }
    void onTouch(bool down) override { (down ? pressed : released).fire(object()); }
    std::unique_ptr<Attachment> copy() const override { return std::make_unique<PointerArea>(*this); }
};

} // namespace engine

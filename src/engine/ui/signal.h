#pragma once

#include "engine/platform/log.h"
#include "engine/scene/component.h"

#include <functional>
#include <memory>

namespace engine {

/// What a widget calls when something happens to it: first the handlers bound in its layout, then the listeners added
/// by code. Only the listeners can be cleared, and a copy of the widget has only the bound handlers.
template <class... Value>
class Signal {
public:
    using Listener = std::function<void(Value...)>;

    Signal() = default;
    Signal(const Signal& other) : bindings_(other.bindings_) {}
    Signal& operator=(const Signal&) = delete;

    void add(Listener listener) { listeners_.push_back(std::make_shared<Listener>(std::move(listener))); }
    /// Safe inside a running listener.
    void clear() { listeners_.clear(); }
    /// Makes this the only listener.
    void set(Listener listener) {
        clear();
        add(std::move(listener));
    }

    void bind(std::string binding) { bindings_.push_back(std::move(binding)); }
    bool empty() const { return bindings_.empty() && listeners_.empty(); }

    void fire(Object source, Value... value) const {
        const auto listeners = listeners_;
        for (const std::string& binding : bindings_)
            runLogged([&] { callHandler(binding, describe(source, value...)); });
        for (const auto& listener : listeners)
            runLogged([&] { (*listener)(value...); });
    }

private:
    static HandlerCall describe(Object source) { return {source}; }
    static HandlerCall describe(Object source, const std::string& text) { return {source, text}; }
    static HandlerCall describe(Object source, float number) { return {source, "", number}; }

    std::vector<std::string> bindings_;
    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace engine

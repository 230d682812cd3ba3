#pragma once

#include "engine/scene/attachment.h"
#include "engine/scene/routine.h"

#include <functional>
#include <initializer_list>

namespace engine {

class Component;

/// What reaches a handler: the widget that fired, and its value or the argument written in the layout.
struct HandlerCall {
    Object source;
    std::string text;
    float number = 0;

    template <class T>
    T as() const {
        if constexpr (std::is_same_v<T, Object>)
            return source;
        else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
            return static_cast<T>(static_cast<std::conditional_t<std::is_enum_v<T>, int, T>>(number));
        else
            return T(text);
    }
};

/// An operation that a layout can bind by name. It takes nothing, or one number, flag or text, or the widget.
struct Handler {
    template <class Owner>
    Handler(std::string_view name, void (Owner::*method)())
        : name(name), run([=](Component* self, const HandlerCall&) { (static_cast<Owner*>(self)->*method)(); }) {}

    template <class Owner, class Argument>
    Handler(std::string_view name, void (Owner::*method)(Argument))
        : name(name), run([=](Component* self, const HandlerCall& call) {
              (static_cast<Owner*>(self)->*method)(call.as<std::decay_t<Argument>>());
          }) {}

    Handler(std::string_view name, void (*function)());

    template <class Argument>
    Handler(std::string_view name, void (*function)(Argument))
        : name(name), run([=](Component*, const HandlerCall& call) { function(call.as<std::decay_t<Argument>>()); }) {}

    std::string name;
    std::function<void(Component*, const HandlerCall&)> run;
};

/// An object that a layout offers, with `ref="name"`, to the components above it.
struct Reference {
    std::string name;
    Object object;
    bool claimed = false;
};

/// A setting that a layout gives to a component.
struct Parameter {
    std::string name;
    std::string value;
};

/// The game's behaviour for one object of a layout: a window, a part of the HUD, a thing on the map.
///
///     class Window : public engine::Component {
///         engine::Object label = ref("label");
///         void onOpen() override;
///     public:
///         void start();
///     };
///     const engine::Registration<Window> registration{"earnMoneyClass", {{"start", &Window::start}}};
class Component : public Attachment {
public:
    struct Type;

    /// A copy is built anew from the same references and parameters; it has none of this one's state.
    std::unique_ptr<Attachment> copy() const final;
    const Handler* findHandler(std::string_view name) const;

protected:
    Component();

    /// The object that the layout marks `ref="name"`. For member initialisers only.
    Object ref(std::string_view name);
    /// Every object with that mark, in layout order. For member initialisers only.
    std::vector<Object> refs(std::string_view name);
    /// Empty if the layout does not give it.
    std::string parameter(std::string_view name) const;

    /// The descendant at that path; an error if there is none.
    Object find(std::string_view path) const { return object_[path]; }
    /// Starts a routine that dies when this object is hidden.
    RoutineHandle run(Routine routine) const { return startRoutine(object_, std::move(routine)); }
    /// Hides the object and shows it again, so that it builds its content anew.
    void redraw() const;

private:
    const Type* type_;
    std::vector<Reference> references_;
    std::vector<Parameter> parameters_;
};

void registerComponent(std::string_view name, std::unique_ptr<Component> (*make)(),
                       std::initializer_list<Handler> handlers);

/// At namespace scope, makes a component and its handlers known to layouts.
template <class T>
struct Registration {
    explicit Registration(std::string_view name, std::initializer_list<Handler> handlers = {}) {
        registerComponent(
            name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, handlers);
    }
};

/// At namespace scope, makes free functions known to every layout, by names such as "backButtonClass::backButton".
struct GlobalHandlers {
    GlobalHandlers(std::initializer_list<Handler> handlers);
};

/// Builds the component registered under `type` on the object, marking the references that it takes as claimed.
/// An unknown type or a reference that is not on offer is an error.
Component& addComponent(Object object, std::string_view type, std::span<Reference> offered = {},
                        std::vector<Parameter> parameters = {});

/// A binding is a handler's name, with an argument if it has one: "start", "turnPage(-1)", "choose(male)". It means
/// the handler of the nearest component on or above `source` that has one of that name, or else the global one.
bool canCallHandler(Object source, std::string_view binding);
void callHandler(std::string_view binding, HandlerCall call);

} // namespace engine

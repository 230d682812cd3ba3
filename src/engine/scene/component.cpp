/*
 * Keeps one table of component types and one of global handlers, builds components from the first
 * and routes layout bindings to both. A build points `site` at the object, references and
 * parameters, and the constructor reads them from there, so `ref` and `refs` work only while that
 * build runs. A copy goes through the same build, with its references translated by `twinOf`. A
 * binding is looked up from its source upwards and then among the global handlers, and its
 * argument is read just before the call.
 */
#include "engine/scene/component.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <map>
#include <stdexcept>

namespace engine {

struct Component::Type {
    std::string name;
    std::unique_ptr<Component> (*make)();
    std::vector<Handler> handlers;
};

namespace {

/// What the component under construction may draw on. It is not passed as an argument, so that a component needs no
/// constructor of its own.
struct Site {
    const Component::Type& type;
    Object object;
    std::span<Reference> offered;
    std::vector<Parameter> parameters;
};

// Null except during a build, which is how `currentSite` notices a component that is made in some
// other way.
Site* site = nullptr;

// Registrations run before main, in no fixed order, so the tables are made on first use.
std::map<std::string, Component::Type, std::less<>>& types() {
    static std::map<std::string, Component::Type, std::less<>> table;
    return table;
}

std::vector<Handler>& globalHandlers() {
    static std::vector<Handler> table;
    return table;
}

// Builds can nest, as a constructor may add another component. `Restore` puts the outer site back
// even when `make` throws, and `plan`, being a parameter, outlives it.
std::unique_ptr<Component> build(Site plan) {
    struct Restore {
        Site* outer;
        ~Restore() { site = outer; }
    } const restore{std::exchange(site, &plan)};
    return plan.type.make();
}

Site& currentSite() {
    if (!site)
        throw std::logic_error("a component is built, and takes its references, only through its registration");
    return *site;
}

const Handler* named(const std::vector<Handler>& handlers, std::string_view name) {
    const auto found = std::ranges::find(handlers, name, &Handler::name);
    return found == handlers.end() ? nullptr : &*found;
}

struct Receiver {
    Component* component = nullptr;
    const Handler* handler = nullptr;
};

// "turnPage(-1)" is looked up as "turnPage"; without a bracket `find` gives npos and the whole
// binding is the name. A global handler comes back with a null component, which its wrapper
// ignores.
Receiver findReceiver(Object source, std::string_view binding) {
    const std::string_view name = binding.substr(0, binding.find('('));
    for (Object at = source; at; at = at.layoutParent())
        for (const auto& attachment : at.attachments())
            if (auto* component = dynamic_cast<Component*>(attachment.get()))
                if (const Handler* handler = component->findHandler(name))
                    return {component, handler};
    return {nullptr, named(globalHandlers(), name)};
}

// In "turnPage(-1)" the bracket is at 8, the text becomes "-1" and the number -1. "choose(male)"
// gives the text "male" and the number 0, since `from_chars` leaves its target alone when it
// fails. Without a bracket the caller's text and number stay.
void readArgument(std::string_view binding, HandlerCall& call) {
    const std::size_t open = binding.find('(');
    if (open == std::string_view::npos)
        return;
    call.text = binding.substr(open + 1, binding.rfind(')') - open - 1);
    call.number = call.text == "true" ? 1 : 0;
    std::from_chars(call.text.data(), call.text.data() + call.text.size(), call.number);
}

} // namespace

Handler::Handler(std::string_view name, void (*function)())
    : name(name), run([=](Component*, const HandlerCall&) { function(); }) {}

Component::Component() : type_(&currentSite().type), parameters_(std::move(currentSite().parameters)) {
    object_ = currentSite().object;
}

// `twins` has to live until `build` returns, because the site holds only a span of it.
std::unique_ptr<Attachment> Component::copy() const {
    std::vector<Reference> twins;
    twins.reserve(references_.size());
    for (const Reference& reference : references_)
        twins.push_back({reference.name, twinOf(reference.object)});
    return build({*type_, twinOf(object_), twins, parameters_});
}

const Handler* Component::findHandler(std::string_view name) const {
    return named(type_->handlers, name);
}

// The claim is set in the caller's own array, while the entry kept in `references_` is what `copy`
// offers later.
std::vector<Object> Component::refs(std::string_view name) {
    std::vector<Object> found;
    for (Reference& reference : currentSite().offered) {
        if (reference.name != name)
            continue;
        reference.claimed = true;
        references_.push_back(reference);
        found.push_back(reference.object);
    }
    return found;
}

Object Component::ref(std::string_view name) {
    const std::vector<Object> found = refs(name);
    if (found.size() != 1)
        throw std::invalid_argument(
            fmt::format("{} needs one object with ref=\"{}\", and finds {}", type_->name, name, found.size()));
    return found.front();
}

std::string Component::parameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters_, name, &Parameter::name);
    return found == parameters_.end() ? "" : found->value;
}

void Component::redraw() const {
    object_.hide();
    object_.show();
}

// Entries of a map do not move, so a component's `type_` stays valid as more types are registered.
void registerComponent(std::string_view name, std::unique_ptr<Component> (*make)(),
                       std::initializer_list<Handler> handlers) {
    if (!types().try_emplace(std::string(name), Component::Type{std::string(name), make, handlers}).second)
        throw std::logic_error(fmt::format("two components are registered as '{}'", name));
}

GlobalHandlers::GlobalHandlers(std::initializer_list<Handler> handlers) {
    globalHandlers().insert(globalHandlers().end(), handlers);
}

// Building comes before attaching, so a constructor that throws leaves the object without the
// component.
Component& addComponent(Object object, std::string_view type, std::span<Reference> offered,
                        std::vector<Parameter> parameters) {
    const auto found = types().find(type);
    if (found == types().end())
        throw std::invalid_argument(fmt::format("unknown component '{}'", type));
    return static_cast<Component&>(object.attach(build({found->second, object, offered, std::move(parameters)})));
}

bool canCallHandler(Object source, std::string_view binding) {
    return findReceiver(source, binding).handler != nullptr;
}

void callHandler(std::string_view binding, HandlerCall call) {
    const Receiver receiver = findReceiver(call.source, binding);
    if (!receiver.handler)
        throw std::invalid_argument(fmt::format("unknown handler '{}'", binding));
    readArgument(binding, call);
    receiver.handler->run(receiver.component, call);
}

} // namespace engine

/*
 * Turns an expanded element tree into live objects in one recursive pass. Each element gets its
 * own attributes and parts first, then its children, then its controls and components, so
 * components are added from the inside outwards. References and handler bindings are gathered on
 * the way and checked once the whole tree stands. Nothing empties these lists, so a second build
 * on the same Builder would still see the entries of the first.
 */
#include "engine/layout/builder.h"

#include "engine/ui/layouts.h"

#include <fmt/format.h>

namespace engine::layout {
namespace {

constexpr float defaultFontSize = 28;

void readIdentity(Object object, Attributes& attributes) {
    object.setName(std::string(attributes.text("name").value_or("")));
    object.setTag(std::string(attributes.text("tag").value_or("")));
    object.setShown(!attributes.flag("hidden").value_or(false));
    object.setLocalPosition(
        {attributes.number("x").value_or(0), attributes.number("y").value_or(0), attributes.number("z").value_or(0)});
    const Vec2 scale = attributes.pair("scale").value_or(Vec2{1, 1});
    object.setScale({scale.x, scale.y, 1});
    object.setRotation(attributes.number("rotation").value_or(0));
}

std::vector<Parameter> readParameters(Attributes& attributes) {
    std::vector<Parameter> parameters;
    // split() trims blanks and drops empty pieces, so "speed = 3; loop=true" gives speed with 3
    // and loop with true, while "speed=" has only one side and is rejected.
    for (const std::string_view setting : split(attributes.text("with").value_or(""), ';')) {
        const auto sides = split(setting, '=');
        if (sides.size() != 2)
            attributes.reject("with", "\"name=value; name=value\"");
        parameters.push_back({std::string(sides[0]), std::string(sides[1])});
    }
    return parameters;
}

} // namespace

TextFormat readType(Attributes& attributes, TextFormat inherited) {
    // What the element leaves out keeps the inherited value: under a size of 28, an element with
    // only bold="true" hands on bold type of size 28.
    inherited.size = attributes.number("font").value_or(inherited.size);
    inherited.bold = attributes.flag("bold").value_or(inherited.bold);
    inherited.align = attributes.oneOf<TextAlign>("text-align", {"left", "center", "right"}).value_or(inherited.align);
    return inherited;
}

Object Builder::build(const Element& element, Object parent) {
    const Object object = Object::create("", {});
    try {
        fill(object, element, {.size = defaultFontSize});
        if (parent)
            object.setParent(parent);
        // Comes after setParent, so that handlers are checked with the object already in its final
        // place.
        checkWiring();
    } catch (...) {
        object.destroy();
        throw;
    }
    return object;
}

void Builder::fill(Object object, const Element& element, TextFormat type) {
    const bool isBox = isBoxElement(element.tag);
    if (!isBox && !isWorldElement(element.tag))
        element.origin.fail(fmt::format("unknown element <{}>", element.tag));

    Attributes attributes(element);
    readIdentity(object, attributes);
    type = readType(attributes, type);
    // References from here on belong to this element or to something inside it, since the children
    // add theirs before addComponents takes its span.
    const std::size_t firstReference = references_.size();
    for (const std::string_view name : split(attributes.text("ref").value_or(""))) {
        references_.push_back({std::string(name), object});
        // Kept in step with references_, because checkWiring pairs the two by index.
        referenceOrigins_.push_back(element.origin);
    }

    if (isBox) {
        addBox(object, attributes);
        addWidgets(object, attributes, type);
    } else {
        addWorldParts(object, attributes, type);
    }
    for (const Element& child : element.children)
        addChild(object, child, type);
    if (isBox)
        addControls(object, attributes, bindings_);
    addComponents(object, attributes, firstReference);
    attributes.finish();
}

void Builder::addChild(Object parent, const Element& element, const TextFormat& type) {
    // A windows element makes no object. It only notes the parent and the group, and the windows
    // are built there later from windowPlaces().
    if (element.tag == "windows")
        windowPlaces_.push_back({parent, std::string(element.get("group"))});
    else if (!addToParent(parent, element))
        fill(Object::create("", parent), element, type);
}

void Builder::addComponents(Object object, Attributes& attributes, std::size_t firstReference) {
    const auto names = attributes.text("component");
    if (!names)
        return;
    const std::vector<Parameter> parameters = readParameters(attributes);
    // All components of this element are offered the same names, because claimed ones are cleared
    // only after the loop. The claimed mark itself stays, for checkWiring.
    for (const std::string_view name : split(*names)) {
        try {
            addComponent(object, name, std::span(references_).subspan(firstReference), parameters);
        } catch (const std::logic_error& error) {
            attributes.origin().fail(error.what());
        }
    }
    // What the nearest components have taken is not offered further up.
    for (Reference& reference : std::span(references_).subspan(firstReference))
        if (reference.claimed)
            reference.name.clear();
}

void Builder::checkWiring() const {
    for (std::size_t i = 0; i < references_.size(); ++i)
        if (!references_[i].claimed)
            referenceOrigins_[i].fail(fmt::format("no component takes ref=\"{}\"", references_[i].name));
    for (const Binding& binding : bindings_)
        if (!canCallHandler(binding.source, binding.text))
            binding.origin.fail(fmt::format("unknown handler '{}'", binding.text));
}

} // namespace engine::layout

#pragma once

#include "engine/layout/attributes.h"
#include "engine/scene/component.h"
#include "engine/text/text_layout.h"

namespace engine::layout {

/// A handler's name that can be checked only once the components above its widget exist.
struct Binding {
    Object source;
    std::string text;
    Origin origin;
};

/// Turns one expanded element, with all that it holds, into objects.
class Builder {
public:
    /// Where a scene asks for its windows.
    struct WindowPlace {
        Object parent;
        std::string group;
    };

    /// Builds it whole before putting it under `parent`, which may be none, so nothing opens half made.
    Object build(const Element& element, Object parent);

    const std::vector<WindowPlace>& windowPlaces() const { return windowPlaces_; }

private:
    void fill(Object object, const Element& element, TextFormat type);
    void addChild(Object parent, const Element& element, const TextFormat& type);
    void addComponents(Object object, Attributes& attributes, std::size_t firstReference);
    void checkWiring() const;

    std::vector<Reference> references_;
    std::vector<Origin> referenceOrigins_;
    std::vector<Binding> bindings_;
    std::vector<WindowPlace> windowPlaces_;
};

// Each of these reads its own attributes.

/// The type that an element hands down to the texts inside it.
TextFormat readType(Attributes& attributes, TextFormat inherited);

bool isBoxElement(std::string_view tag);
void addBox(Object object, Attributes& attributes);
/// Pictures, texts and decorations.
void addWidgets(Object object, Attributes& attributes, const TextFormat& type);
/// Once the children that a control moves about are there.
void addControls(Object object, Attributes& attributes, std::vector<Binding>& bindings);

bool isWorldElement(std::string_view tag);
void addWorldParts(Object object, Attributes& attributes, const TextFormat& type);
/// For the elements that are no object but go onto their parent. False for any other.
bool addToParent(Object parent, const Element& element);

} // namespace engine::layout

#pragma once

#include "engine/layout/element.h"

#include <map>

namespace engine::layout {

/// Everything that the layout files define, by kind and name.
struct Library {
    using Shelf = std::map<std::string, Element, std::less<>>;

    Shelf scenes;
    Shelf windows; ///< By group and name, as "title/name".
    Shelf templates;
    Shelf fragments; ///< By the path of their file below the layouts' folder.
    Shelf pieces;
    Shelf styles;
    Shelf columns;

    /// Files an element from the top of a file.
    void add(Element element, const std::string& fileKey);
};

/// The definitions in use.
Library& library();

/// The definition that an attribute names; an error at that attribute if there is none.
const Element& lookUp(const Library::Shelf& shelf, std::string_view name, std::string_view kind, Origin origin);

/// Writes out the styles that an element names. Its own attributes win.
void applyStyles(Element& element);

/// Rewrites an element until only the engine's own elements are left: no styles, pieces, includes or table columns.
Element expand(Element element);

} // namespace engine::layout

#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Gives an object the `background`, `sprite`, `fill`, `tint` and `color` of a style, such as "secondary".
void restyle(Object object, std::string_view style);

enum class RowLook { plain, selected, locked };

/// Sets the look of one line of a table.
void markRow(Object row, RowLook look);
/// Marks the line as selected, and whichever of its siblings was selected as plain.
void selectRow(Object row);
/// Makes a tab the current one among its siblings.
void selectTab(Object tab);

/// A colour of the theme by name, or one written as "#RRGGBB" or "#RRGGBBAA".
Color themeColor(std::string_view name);

} // namespace engine

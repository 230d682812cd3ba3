#pragma once

#include "engine/scene/object.h"

#include <filesystem>
#include <stdexcept>

namespace engine {

/// A fault in a layout or in the theme. Its message begins with the file and the line.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads "theme.xml" and everything under "layouts" in the asset folder, and makes them the source of scenes and
/// object templates. Called once at start-up.
void useLayouts();

/// The same with other files or folders in place of "layouts". Relative ones are taken from there: {"kit", "market"}.
void useLayouts(const std::vector<std::filesystem::path>& sources);

/// Builds one element written as text, with the styles and pieces in use, as the last child of `parent`.
Object buildLayout(std::string_view xml, Object parent);

/// The names of all `<window>` files, for tests that open every one.
std::vector<std::string> windowNames();

} // namespace engine

#pragma once

#include "engine/scene/object.h"

#include <string>
#include <string_view>
#include <vector>

// A path here is the end of an object's full path. "row[2]" is the third shown sibling called "row", "*" is any name,
// and "//" passes over any number of levels: "buyWindow//Content/*[2]/buyButton".
namespace play {

/// The active objects that a path fits, in the order of their layout.
std::vector<engine::Object> activeObjectsAt(std::string_view path);

/// Why a path fits no active object: what hides it, or which paths come closest.
std::string explainAbsence(std::string_view path);

/// The full path, with an index wherever siblings share a name, so that it fits this object alone.
std::string exactPath(engine::Object object);

/// The exact paths of the first few objects, each on an indented line of its own.
std::string listPaths(const std::vector<engine::Object>& objects);

} // namespace play

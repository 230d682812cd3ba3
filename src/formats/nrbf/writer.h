#pragma once

#include "formats/nrbf/graph.h"

#include <string>
#include <string_view>

namespace nrbf {

/// The stream of everything that the graph's root reaches, with all classes in the library `libraryName`.
/// Whatever it returns, `read` accepts: it throws `Error` for a graph that fails `checkShape`, and writes U+FFFD for
/// bytes of a text that are not UTF-8.
std::string write(const Graph& graph, std::string_view libraryName);

} // namespace nrbf

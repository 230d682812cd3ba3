#pragma once

#include "formats/nrbf/graph.h"

#include <string>
#include <string_view>

namespace nrbf {

/// The stream of everything that the graph's root reaches, with all classes in the library `libraryName`.
/// Whatever it returns, `read` with the same `limits` accepts: it throws `Error` for a graph that fails `checkLimits`
/// or `checkShape`, and writes U+FFFD for bytes of a text that are not UTF-8.
std::string write(const Graph& graph, std::string_view libraryName, const Limits& limits = {});

} // namespace nrbf

#pragma once

#include "formats/nrbf/graph.h"

#include <string_view>

namespace nrbf {

/// Parses one stream, taking time and memory in proportion to its size whatever it claims to hold, and stopping as
/// soon as it claims more than `limits` allow. Every reference of the result is valid, every text is UTF-8, and the
/// graph has passed `checkLimits` and `checkShape`. Throws `Error` for anything else. The graph borrows from `bytes`.
Graph read(std::string_view bytes, const Limits& limits = {});

} // namespace nrbf

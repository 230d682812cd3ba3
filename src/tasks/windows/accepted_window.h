#pragma once

#include "core/state/record.h"

namespace renwuWindowClass {

/// What the list of accepted tasks is opened for.
struct RenwuArgs {
    /// The task shown in detail; empty for none.
    Record selectRewnu;
};

/// Shows the accepted tasks over the others.
void open(const RenwuArgs& args);

} // namespace renwuWindowClass

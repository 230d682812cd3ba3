#pragma once

#include "core/state/record.h"
#include "engine/scene/object.h"

/// The family's treasures: "BaowuWindow".
namespace BaowuWindowClass {

/// What the treasure window is opened for.
struct BaowuArgs {
    /// True while the player manages the treasures, false while picking one for `GetBaowuPeople`.
    bool IsViewMode = true;
    Record GetBaowuPeople;
    /// Whether the treasure chosen when it was last open is let go of.
    bool clearSelection = false;
};

/// Hides `from` and opens the treasures as `args` says.
void open(engine::Object from, const BaowuArgs& args);

} // namespace BaowuWindowClass

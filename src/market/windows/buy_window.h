#pragma once

#include "engine/scene/object.h"
#include "market/rules/deals.h"

namespace shichangBuyWindowClass {

/// Shows the market of `args.city` at its buy tab, in the place of `opener`, which keeps its place on the back stack.
void open(engine::Object opener, const BuyArgs& args);

} // namespace shichangBuyWindowClass

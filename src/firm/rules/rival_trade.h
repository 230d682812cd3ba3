#pragma once

#include "core/state/record.h"

namespace EnemyFlagNodeClass {

/// The most control power that a rival can reach: half of what the player's research can give.
float ZhangkongMax();

/// A rival's caravan reaches its destination. It sells its cargo, grows on the takings, may found a branch, and buys
/// a new cargo.
void arrive(std::string_view rivalId);

} // namespace EnemyFlagNodeClass

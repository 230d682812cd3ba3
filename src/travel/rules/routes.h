#pragma once

#include "core/rules/map_nodes.h"
#include "engine/geometry.h"

#include <vector>

/// The nodes to pass, the start first and the target last. Empty when the target cannot be reached.
using Route = std::vector<engine::Vec3>;

/// Where a city or a waypoint lies in the world.
engine::Vec3 nodePosition(std::string_view name);

enum class NodeKind { city, landWaypoint, waterWaypoint };
NodeKind kindOfNode(std::string_view name);

namespace cityNodeData {

/// The shortest route from anywhere on the map to a node. With `PlayerMove`, water roads are open if the caravan has
/// the boat; without it, `WaterRoad` says whether they are.
Route calPath(engine::Vec3 playerNowPosB, engine::Vec3 playerTargetPosB, bool PlayerMove, bool WaterRoad);

} // namespace cityNodeData

/// Drops the route's first node if a traveller at `from` already stands on the road beyond it.
void dropPassedStart(Route& route, engine::Vec3 from);

/// The way that a traveller at `from` takes to a node: `calPath`'s route without a first node already passed.
Route routeFrom(engine::Vec3 from, engine::Vec3 to, bool PlayerMove, bool WaterRoad);

/// From `from` to the route's first node, and on to its end. An empty route has no length.
float routeLength(const Route& route, engine::Vec3 from);

/// Whether two directions are the same when their x and y are rounded to that many decimals.
bool pointAlike(engine::Vec3 one, engine::Vec3 other, int decimals);

/*
 * Finds routes over the road network and measures them. The map's nodes and roads become a graph
 * that is built on first use and then shared by all searches. A search picks a start node near the
 * traveller, runs A* to the node at the target's position and returns the positions passed.
 * routeFrom then removes a first node that would send the traveller backwards, and routeLength
 * adds the stretch from the traveller to the route.
 */
#include "travel/rules/routes.h"

#include "core/rules/caravan_data.h"
#include "core/rules/lookups.h"
#include "core/rules/map_roads.h"
#include "core/state/numbers.h"
#include "engine/platform/log.h"

#include <algorithm>
#include <limits>

using engine::Vec3;

Vec3 nodePosition(std::string_view name) {
    const MapPoint point = mapNodePosition(name);
    // Every node gets the same depth, so a search target needs that depth too in order to match a
    // node.
    return {point.x, point.y, mapNodeDepth};
}

NodeKind kindOfNode(std::string_view name) {
    if (name.starts_with("Water"))
        return NodeKind::waterWaypoint;
    return dataToolClass::findCityDataStatic(name).cityName.empty() ? NodeKind::landWaypoint : NodeKind::city;
}

namespace cityNodeData {
namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr std::size_t nowhere = std::numeric_limits<std::size_t>::max();

/// The roads as a graph. A node is its index in `mapNodes`.
struct Graph {
    // The neighbour lists get their full size first, because AddNeighbour indexes into them.
    Graph() : cityNodePoints(mapNodes().size()) {
        calAllCityPoints();
        cityNodeDataFunc();
    }

    void calAllCityPoints() {
        for (const MapNode& node : mapNodes()) {
            // Until the position is pushed at the end of the loop, positions.size() is the index
            // of the node at hand. This keeps `positions` in step with `mapNodes`.
            const NodeKind kind = kindOfNode(node.name);
            // "bazhongmid", with its small letter, is never a start.
            if (kind == NodeKind::city || node.name.find("Mid") != std::string_view::npos)
                allCityPoints.push_back(positions.size());
            else if (kind == NodeKind::waterWaypoint)
                WaterPoints.push_back(positions.size());
            positions.push_back(nodePosition(node.name));
        }
    }

    void cityNodeDataFunc() {
        for (const RoadRecord& road : roadDataClass::allRoads)
            AddNeighbour(road);
    }

    void AddNeighbour(const RoadRecord& road) {
        const auto indexOf = [](std::string_view name) {
            // The subtraction gives an index only for a pointer into `mapNodes`, so both ends of a
            // road must be named there.
            return static_cast<std::size_t>(findMapNode(name) - mapNodes().data());
        };
        cityNodePoints[indexOf(road.city1)].push_back(indexOf(road.city2));
        cityNodePoints[indexOf(road.city2)].push_back(indexOf(road.city1));
    }

    std::vector<Vec3> positions;
    /// Where a route may start.
    std::vector<std::size_t> allCityPoints;
    std::vector<std::size_t> WaterPoints;
    /// Each node's neighbours, in the order of the roads.
    std::vector<std::vector<std::size_t>> cityNodePoints;
};

const Graph& graph() {
    static const Graph roads;
    return roads;
}

/// False only where the traveller lies exactly along an axis from the node, and none of its roads does.
bool hasRoadToward(std::size_t node, Vec3 traveller) {
    const Vec3 origin = graph().positions[node];
    const Vec3 wanted = (traveller - origin).normalized();
    return std::ranges::any_of(graph().cityNodePoints[node], [&](std::size_t neighbour) {
        const Vec3 road = (graph().positions[neighbour] - origin).normalized();
        // toInt cuts the fraction off, so a part of a unit vector counts only when it is a full 1
        // or -1. A traveller due east gives (1, 0), which a road along (0.6, 0.8), cut to (0, 0),
        // does not match.
        return toInt(wanted.x) == toInt(road.x) && toInt(wanted.y) == toInt(road.y);
    });
}

template <class Accept>
std::size_t nearestStart(Vec3 from, Accept accept) {
    std::size_t nearest = nowhere;
    float best = infinity;
    for (const std::size_t node : graph().allCityPoints) {
        // The strict comparison keeps the first listed of equally near nodes, and `accept` is
        // asked only about nodes that would beat the best so far.
        if (const float away = distance(from, graph().positions[node]); away < best && accept(node, away)) {
            nearest = node;
            best = away;
        }
    }
    return nearest;
}

std::size_t startNode(Vec3 from) {
    constexpr float atTheGates = 1.5f;
    constexpr float withinReach = 30;
    // A node 20 away without a fitting road loses to one 28 away that has it. If no node within
    // reach qualifies, the nearest of all is taken, so `nowhere` is left for a map without start
    // nodes.
    const std::size_t near = nearestStart(from, [&](std::size_t node, float away) {
        return away < atTheGates || (away < withinReach && hasRoadToward(node, from));
    });
    return near != nowhere ? near : nearestStart(from, [](std::size_t, float) { return true; });
}

/// What the search knows of one node.
struct Visit {
    std::size_t cameFrom = nowhere;
    float gScore = 0;
    // Infinity marks a node that has not been opened yet.
    float fScore = infinity;
    bool closed = false;
};

Route reconstructPath(const std::vector<Visit>& visits, std::size_t node) {
    Route route;
    for (; node != nowhere; node = visits[node].cameFrom)
        route.push_back(graph().positions[node]);
    std::ranges::reverse(route);
    return route;
}

/// A*. Of equal estimates, the node that was opened first is taken.
Route search(std::size_t start, Vec3 target, bool overWater) {
    const std::vector<Vec3>& positions = graph().positions;
    std::vector<Visit> visits(positions.size());
    // Closing the water nodes beforehand bars them, since the loop below skips closed neighbours.
    for (const std::size_t node : graph().WaterPoints)
        visits[node].closed = !overWater;
    visits[start].fScore = 0;

    std::vector<std::size_t> open{start};
    while (!open.empty()) {
        const auto best = std::ranges::min_element(open, {}, [&](std::size_t node) { return visits[node].fScore; });
        const std::size_t current = *best;
        // The target is recognised by position alone. A point that lies on no node is never
        // matched, and the search runs until `open` is empty.
        if (distance(positions[current], target) < 1e-5f)
            return reconstructPath(visits, current);
        open.erase(best);
        // A closed node is final: roads are measured as straight lines, so the straight-line
        // estimate never exceeds the way left, and no shorter way to it can turn up later.
        visits[current].closed = true;
        for (const std::size_t next : graph().cityNodePoints[current]) {
            const float travelled = visits[current].gScore + distance(positions[current], positions[next]);
            const float estimate = travelled + distance(positions[next], target);
            if (visits[next].closed || estimate >= visits[next].fScore)
                continue;
            // This has to be tested before the visit is overwritten, or a new node would never
            // enter `open`. A node already there only gets its better values.
            if (visits[next].fScore == infinity)
                open.push_back(next);
            visits[next] = {current, travelled, estimate};
        }
    }
    engine::logInfo("返回空路径");
    return {};
}

} // namespace

Route calPath(Vec3 playerNowPosB, Vec3 playerTargetPosB, bool PlayerMove, bool WaterRoad) {
    const std::size_t start = startNode(playerNowPosB);
    return start == nowhere ? Route{}
                            : search(start, playerTargetPosB, PlayerMove ? ownsProp(TeamPropEnum::Muchuan) : WaterRoad);
}

} // namespace cityNodeData

bool pointAlike(Vec3 one, Vec3 other, int decimals) {
    const auto rounded = [decimals](float value) { return MathClass::FloatPointNums(value, decimals); };
    return rounded(one.x) == rounded(other.x) && rounded(one.y) == rounded(other.y);
}

void dropPassedStart(Route& route, Vec3 from) {
    // With the start at (0, 0), the next node at (10, 0) and the traveller at (4, 0), the way to
    // the start and the reversed road are both (-1, 0), so the start is dropped. From (-4, 0) they
    // differ and it stays. A route of one node is kept, as that node is the target.
    if (route.size() >= 2 && pointAlike((route[0] - from).normalized(), -(route[1] - route[0]).normalized(), 1))
        route.erase(route.begin());
}

Route routeFrom(Vec3 from, Vec3 to, bool PlayerMove, bool WaterRoad) {
    Route route = cityNodeData::calPath(from, to, PlayerMove, WaterRoad);
    dropPassedStart(route, from);
    return route;
}

float routeLength(const Route& route, Vec3 from) {
    float length = 0;
    // `from` is a copy that moves along the route: from (0, 0) over (3, 4) to (3, 10) gives 5 + 6
    // = 11.
    for (const Vec3 next : route)
        length += distance(std::exchange(from, next), next);
    return length;
}

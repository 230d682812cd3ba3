#pragma once

// Where the cities and waypoints lie, from assets/map/nodes.tsv. The scene places its nodes from this same table.

#include <span>
#include <string_view>

/// A world position on the map, in map units. All nodes lie at one depth, so distances need no third coordinate.
struct MapPoint {
    float x = 0;
    float y = 0;

    bool operator==(const MapPoint&) const = default;
};

/// A city, named by its id, or a waypoint of a road.
struct MapNode {
    std::string_view name;
    MapPoint position;
};

/// The world z of every node.
inline constexpr float mapNodeDepth = -3;

/// Every node: the cities, then the waypoints.
std::span<const MapNode> mapNodes();

/// The node called `name`, or null.
const MapNode* findMapNode(std::string_view name);

/// The position of a node. Throws for a name that is not on the map.
MapPoint mapNodePosition(std::string_view name);

/// The straight-line distance, in map units.
float mapDistance(MapPoint from, MapPoint to);

/// The same between two nodes.
float mapDistance(std::string_view from, std::string_view to);

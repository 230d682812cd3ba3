/*
 * Holds the map's nodes and roads, compiled in from two included tables, and answers where a node
 * lies and how far two are apart. Distances by name go through mapNodePosition, so an unknown name
 * throws instead of giving a false distance.
 */
#include "core/rules/map_nodes.h"

#include "core/rules/map_roads.h"
#include "core/rules/name_index.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

constexpr MapNode nodes[] = {
#include "map_nodes.inc"
};

constexpr RoadRecord roads[] = {
#include "map_roads.inc"
};

// Splits the one road table in two. This holds only while all land roads stand before the first
// water road in map_roads.inc.
constexpr std::size_t landRoads = std::ranges::count(roads, RoadKind::land, &RoadRecord::kind);

} // namespace

const std::span<const RoadRecord> roadDataClass::allRoads = roads;
const std::span<const RoadRecord> roadDataClass::RoadDataList = std::span(roads).first(landRoads);
const std::span<const RoadRecord> roadDataClass::WaterRoadDataList = std::span(roads).subspan(landRoads);

std::span<const MapNode> mapNodes() {
    return nodes;
}

const MapNode* findMapNode(std::string_view name) {
    // Built at the first call; of two nodes with one name, the first counts.
    static const NameIndex<MapNode> byName(nodes, &MapNode::name);
    return byName.find(name);
}

MapPoint mapNodePosition(std::string_view name) {
    const MapNode* node = findMapNode(name);
    if (node == nullptr) {
        throw std::out_of_range("the map has no node \"" + std::string(name) + '"');
    }
    return node->position;
}

float mapDistance(MapPoint from, MapPoint to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    return std::sqrt(dx * dx + dy * dy);
}

float mapDistance(std::string_view from, std::string_view to) {
    return mapDistance(mapNodePosition(from), mapNodePosition(to));
}

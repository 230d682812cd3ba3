#pragma once

#include <span>
#include <string_view>

enum class RoadKind { land, water };

/// An undirected road between two map nodes, from assets/map/roads.tsv.
struct RoadRecord {
    RoadKind kind;
    std::string_view city1;
    std::string_view city2;
};

namespace roadDataClass {
/// The land roads, then the water roads.
extern const std::span<const RoadRecord> allRoads;
extern const std::span<const RoadRecord> RoadDataList;
extern const std::span<const RoadRecord> WaterRoadDataList;
} // namespace roadDataClass

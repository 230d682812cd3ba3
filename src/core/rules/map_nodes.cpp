#include "core/rules/map_nodes.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace {

constexpr MapNode nodes[] = {
#include "map_nodes.inc"
};

} // namespace

std::span<const MapNode> mapNodes() {
    return nodes;
}

const MapNode* findMapNode(std::string_view name) {
    static const auto byName = [] {
        std::unordered_map<std::string_view, const MapNode*> index;
        for (const MapNode& node : nodes) {
            index.emplace(node.name, &node);
        }
        return index;
    }();
    const auto found = byName.find(name);
    return found != byName.end() ? found->second : nullptr;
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

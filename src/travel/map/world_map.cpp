/*
 * Builds the map scene once, from text tables and the road and node data, and then adjusts it
 * while it runs. Map::onCreate paints the scenery, draws borders, province names and city nodes,
 * and lays roads and water areas between node positions. Map::onFrame resizes the city names with
 * the camera and fits the tap areas to them, for the cities and for their lit copies alike. The
 * firm badges are not drawn at creation: cityNodeShowSmallIconCheck sets them from the game's
 * market records when it is called.
 */
#include "travel/map/world_map.h"

#include "core/rules/lookups.h"
#include "core/rules/map_roads.h"
#include "core/services/city_node.h"
#include "core/state/records/city.h"
#include "core/state/settings.h"
#include "core/windows/window.h"
#include "engine/plane.h"
#include "engine/platform/assets.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/world_label.h"
#include "engine/world/world_line.h"
#include "engine/world/world_sprite.h"
#include "firm/map/firm_badge.h"
#include "firm/rules/shares.h"
#include "travel/rules/routes.h"

#include <fmt/format.h>
#include <fstream>

using engine::Color;
using engine::Object;
using engine::Sorting;
using engine::Vec2;

namespace bigMap {
namespace {

/// A table of assets/map, read up to its first row.
std::ifstream openTable(const std::string& name) {
    // Reading the heading also tests the file: one that is missing and one that is empty both fail
    // here, and the error names the table. Callers receive the stream at the first data row.
    std::ifstream table(engine::assetFolder() / "map" / (name + ".tsv"));
    if (std::string heading; !std::getline(table, heading))
        throw std::runtime_error("the map's table '" + name + "' cannot be read");
    return table;
}

/// The pictures of a table go into the sorting layer of the same name.
void paint(Object layer, const std::string& name) {
    auto& scenery = layer.add<engine::Scenery>();
    scenery.setSorting(Sorting(name));
    std::ifstream table = openTable(name);
    std::string picture;
    Vec2 centre;
    float width = 0;
    // Columns are split at white space, so a picture name cannot contain a blank. flip has to be 0
    // or 1; other text fails the read and ends the table at that row.
    for (bool flip = false; table >> picture >> centre.x >> centre.y >> width >> flip;) {
        const engine::Sprite sprite(picture);
        // The table gives the width in world units and the sprite's size is in art units. If a
        // world unit held 100 art units, a width of 3 for a sprite 600 wide would give a scale of
        // 0.5. The height takes the same scale, which keeps the proportions, and flip mirrors x
        // alone.
        const float scale = width * engine::artUnitsPerWorldUnit / sprite.size().x;
        scenery.add(sprite, centre, {flip ? -scale : scale, scale});
    }
}

struct Stroke {
    float width;
    Color color;
};

/// A light band on a darker and wider one.
void drawBand(Object parent, const std::string& name, const std::vector<Vec2>& points, Stroke inner, Stroke outer,
              Sorting below) {
    // The wide band goes one order below the narrow one. Roads share these two orders, so where
    // they meet the dark edge of one does not cut across the light band of another. `below` is a
    // copy, and the caller's sorting does not change.
    Object::create(name + "Out", parent).add<engine::WorldLine>(points, outer.width, outer.color).setSorting(below);
    ++below.order;
    Object::create(name, parent).add<engine::WorldLine>(points, inner.width, inner.color).setSorting(below);
}

void drawBorders(Object layer) {
    // Points are grouped by line number, so the rows of different borders may be mixed in the
    // table. Within one border the order of the rows is the order in which the line is drawn.
    std::map<int, std::vector<Vec2>> lines;
    std::ifstream table = openTable("borders");
    Vec2 point;
    for (int line = 0; table >> line >> point.x >> point.y;)
        lines[line].push_back(point);
    for (const auto& [line, points] : lines)
        drawBand(layer, "border", points, {0.12f, Color::hex(0xA63021)}, {0.3f, Color::hex(0xFFF3D6)},
                 Sorting("scenery", 1));
}

void drawRoad(Object parent, const RoadRecord& road) {
    const bool land = road.kind == RoadKind::land;
    drawBand(parent, fmt::format("{}To{}", road.city1, road.city2),
             {nodePosition(road.city1).xy(), nodePosition(road.city2).xy()},
             {0.3f, Color::hex(land ? 0xDBBD8D : 0x76D9EE)}, {0.45f, Color::hex(land ? 0x70552E : 0x4C90C2)},
             Sorting("roadNode"));
}

/// The caravan is afloat on a water road, up to a few steps from the harbour where land roads begin.
void addWaterArea(Object parent, const RoadRecord& road) {
    // Moves an end 0.7 toward the other node unless it is a water waypoint. For a harbour at (0,
    // 0) and a waypoint at (10, 0) the area runs from (0.7, 0) to (10, 0); between two waypoints
    // it covers the whole road, so that areas of successive roads meet.
    const auto end = [](std::string_view node, std::string_view other) {
        const float quay = kindOfNode(node) == NodeKind::waterWaypoint ? 0 : 0.7f;
        return (nodePosition(node) + (nodePosition(other) - nodePosition(node)).normalized() * quay).xy();
    };
    const Object area = Object::create("water", parent);
    area.setTag("WaterCol");
    area.add<engine::Collider>(
        engine::Collider::Shape{{end(road.city1, road.city2), end(road.city2, road.city1)}, 0.15f});
}

bool playsInEnglish() {
    return CoverClass::sysData.language == "EN";
}

void nameProvinces(Object layer) {
    std::ifstream table = openTable("provinces");
    std::string province;
    for (Vec2 at; table >> province >> at.x >> at.y;) {
        const Object label = engine::objectTemplate("Prefeb/map/provinceName").instantiate(layer);
        label.setPosition({at.x, at.y, 0});
        label.setScale(playsInEnglish() ? 0.7f : 1);
        setTextTrans(label, province);
    }
}

// Changes a copy of the template's look, which takes effect at setLook. In English the font size
// is cut to a whole number, 32 becoming 25.6 and then 25, and the rank goes on a second line.
void labelCity(engine::WorldLabel& label, const CityStaticRecord& city) {
    engine::LabelLook look = label.look();
    look.plate = engine::Sprite(fmt::format("Map/plate/{}", city.rank));
    if (city.rank == "zhou" || city.rank == "huang")
        look.color = Color::hex(0xFBE6A8);
    if (playsInEnglish()) {
        look.format.size = std::trunc(0.8f * look.format.size);
        look.format.lineHeight = 1.05f;
        look.padding = {19, 6};
    }
    label.setLook(look);
    label.setText(trans(city.cityName) + (playsInEnglish() ? "\n(" : "(") + trans(city.rank) + ")");
}

// The rank in the static record chooses both the picture and the name plate, so a new rank needs
// an image under Map/city and one under Map/plate.
Object makeCity(std::string_view name, Object parent) {
    const CityStaticRecord& city = dataToolClass::findCityDataStatic(name);
    const Object node = engine::objectTemplate("Prefeb/map/city").instantiate(parent);
    SetSprite(node["picture"], engine::Sprite(fmt::format("Map/city/{}", city.rank)));
    labelCity(node["Canvas/cityName"].get<engine::WorldLabel>(), city);
    return node;
}

// Waypoints get a node as well, an empty one with a name and a position. Water waypoints are also
// tagged, and land waypoints are left untagged.
void placeNodes(Object parent) {
    for (const MapNode& entry : mapNodes()) {
        const NodeKind kind = kindOfNode(entry.name);
        const Object node = kind == NodeKind::city ? makeCity(entry.name, parent) : Object::create("", parent);
        node.setName(std::string(entry.name));
        node.setPosition(nodePosition(entry.name));
        if (kind == NodeKind::waterWaypoint)
            node.setTag("WaterRoad");
    }
}

/// Builds the world from the map's tables, and keeps its names readable as the camera draws back.
class Map : public engine::Component {
    void onCreate() override {
        paint(find("ground"), "ground");
        paint(find("scenery"), "scenery");
        drawBorders(find("boarderFatherNode"));
        nameProvinces(find("fuNameCanvas"));
        placeNodes(find("cityFatherNode"));
        // allRoads supplies the visible bands and WaterRoadDataList the water areas, so a water
        // road has to be in both to be seen and to count as water.
        for (const RoadRecord& road : roadDataClass::allRoads)
            drawRoad(find("roadFatherNode"), road);
        for (const RoadRecord& road : roadDataClass::WaterRoadDataList)
            addWaterArea(find("waterFatherNode"), road);
    }

    void onFrame() override {
        // Names keep their normal size up to a camera size of 19 and stop growing at 24.7. A size
        // of 22.8 gives a scale of 1.2.
        const float wanted = std::clamp(engine::Camera::main()->size() / 19, 1.0f, 1.3f);
        // Stores the new scale and compares it with the old in one step, so the loop below runs
        // just on frames where the scale has changed.
        if (std::exchange(nameScale, wanted) == wanted)
            return;
        // What a city takes taps on around its picture.
        const std::vector<Vec2> picture =
            engine::objectTemplate("Prefeb/map/city").get<engine::Collider>().shape().corners;
        for (const char* holder : {"cityFatherNode", "copyFatherNode"})
            for (const Object node : find(holder).children())
                if (const Object name = node.tryFind("Canvas/cityName")) {
                    // Has to come before takeTapsOnName, which measures the label at its new size.
                    name.layoutParent().setScale(nameScale);
                    takeTapsOnName(node, name, picture);
                }
    }

    /// A tap on a city's name goes to that city, as one on its picture does, though the name hangs below the picture
    /// and grows as the camera draws back.
    static void takeTapsOnName(Object node, Object name, std::vector<Vec2> around) {
        // `around` starts from the template's corners, not from the node's own collider. That one
        // already includes the name from an earlier call, so starting from it would let the area
        // grow but not shrink again.
        const engine::Rect label = name.get<engine::WorldLabel>().bounds();
        const Vec2 at{node.position().x, node.position().y};
        // Two opposite corners of the label are enough for a bounding box, taken relative to the
        // node. With a node at (10, 5), a label from (9, 3.5) to (11, 4) and a picture reaching
        // 0.8 each way, the box runs from (-1, -1.5) to (1, 0.8): size 2 by 2.3, centre (0,
        // -0.35).
        around.push_back(Vec2{label.x, label.y} - at);
        around.push_back(Vec2{label.x + label.width, label.y + label.height} - at);
        const engine::Rect area = engine::rectHolding(around);
        node.get<engine::Collider>().setShape(engine::Collider::box(area.size(), area.centre()));
    }

    /// None yet: the first frame sizes the names, and what each city takes taps on, once they are laid out.
    float nameScale = 0;
};

const engine::Registration<Map> registration{"bigMap"};

} // namespace

void showProvinceNames(bool shown) {
    engine::findInScene("bigMap")["fuNameCanvas"].setShown(shown);
}

} // namespace bigMap

void cityNodeData::cityNodeShowSmallIconCheck() {
    if (!engine::findInScene("bigMap"))
        return;
    for (const Record& place : game().cityData) {
        const Object canvas = FindClass::CityNode(place.get(city::cityName))["Canvas"];
        const StringList firms = firmTool::CityFirmsRank(place);
        std::size_t rank = 0;
        for (const Object badge : {canvas["shouxiIcon"], canvas["SecondIcon"]}) {
            // With one firm in the city the second badge is hidden, and with none both are. The
            // check of shown() below keeps firms[rank] within the list.
            badge.setShown(rank < firms.size());
            if (badge.shown())
                SetSprite(badge, firmTool::firmBadge(firms[rank]));
            ++rank;
        }
    }
}

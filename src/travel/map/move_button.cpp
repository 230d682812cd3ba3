#include "travel/map/move_button.h"

#include "core/services/pointers.h"
#include "core/windows/window.h"
#include "engine/platform/platform.h"
#include "engine/scene/tween.h"
#include "engine/world/camera.h"
#include "engine/world/world_label.h"
#include "engine/world/world_sprite.h"
#include "travel/rules/journey.h"
#include "travel/rules/move_speed.h"

#include <algorithm>
#include <array>

namespace moveToButtonClass {
namespace {

using engine::Object;
using engine::Vec3;

/// The sides of its city that the button tries, in this order.
enum class Side { above, right, left };
constexpr std::array sides{Side::above, Side::right, Side::left};

// In map units.
/// How far from the middle of a city its badges reach.
constexpr float badgeReach = 2.1f;
/// A name may lie over the rim of the plate.
constexpr float rim = 0.15f;

/// Pops up beside a city and says how many days away it is. It takes the first side where it covers no other city's
/// name, since names lie over it.
class Button : public engine::Component {
    void onCreate() override {
        constexpr float popSeconds = 0.15f;
        const float scale = steadyScale();
        const Side side = freeSide(scale);
        pointAt(side);
        engine::moveLocalTo(object(), placeOn(side, scale), popSeconds);
        engine::scaleTo(object(), scale, popSeconds).onComplete([this] { scaleUpdate = true; });
        calMovePathPre();
    }

    void onFrame() override {
        if (game().canMove && !game().gamePause && totalDistance > 0 && updateCount % engine::framesPerSecond == 0) {
            calMovePathPre();
            updateCount = 0;
        }
        ++updateCount;
        if (scaleUpdate) {
            const float scale = steadyScale();
            const Side side = freeSide(scale);
            pointAt(side);
            object().setScale(scale);
            object().setLocalPosition(placeOn(side, scale));
        }
    }

    /// Keeps its size on the screen as the map zooms out.
    static float steadyScale() {
        const float cameraStdSize = engine::isDesktop() ? 13 : 10;
        return std::max(1.0f, engine::Camera::main()->size() / cameraStdSize);
    }

    Vec3 placeOn(Side side, float scale) const {
        const float reach = badgeReach + plate.get<engine::WorldSprite>().size().x / 2 * scale;
        switch (side) {
        case Side::right:
            return {reach, 0.1f, 0};
        case Side::left:
            return {-reach, 0.1f, 0};
        default:
            return {0, 1.5f, 0};
        }
    }

    /// What the plate would cover in the world, standing on that side at that scale.
    engine::Rect plateArea(Side side, float scale) const {
        const engine::Rect now = plate.get<engine::WorldSprite>().bounds();
        const Vec3 from = object().position();
        const Vec3 to = object().parent().position() + placeOn(side, scale);
        const float grow = scale / object().scale().x;
        return {to.x + (now.x - from.x) * grow, to.y + (now.y - from.y) * grow, now.width * grow, now.height * grow};
    }

    bool coversAName(const engine::Rect& area) const {
        const Object ownCity = object().parent().parent();
        for (const Object city : ownCity.parent().children()) {
            const Object name = city.tryFind("Canvas/cityName");
            if (!name || city == ownCity)
                continue;
            if (const engine::Rect shared = area.intersection(name.get<engine::WorldLabel>().bounds());
                shared.width > rim && shared.height > rim)
                return true;
        }
        return false;
    }

    Side freeSide(float scale) const {
        const auto free = std::ranges::find_if(sides, [&](Side side) { return !coversAName(plateArea(side, scale)); });
        return free == sides.end() ? Side::above : *free;
    }

    /// The arrow points from the plate's edge to the city.
    void pointAt(Side side) const {
        const float edge = plate.get<engine::WorldSprite>().size().x / 2 + 0.05f;
        const float middle = plate.localPosition().y;
        auto& picture = arrow.get<engine::WorldSprite>();
        switch (side) {
        case Side::right:
            picture.setSprite(engine::Sprite("Kit/arrow-left"));
            return arrow.setLocalPosition({-edge, middle, 0});
        case Side::left:
            picture.setSprite(engine::Sprite("Kit/arrow-right"));
            return arrow.setLocalPosition({edge, middle, 0});
        default:
            picture.setSprite(engine::Sprite("Kit/arrow-down"));
            return arrow.setLocalPosition(below);
        }
    }

    void calMovePathPre() {
        const std::string& city = object().parent().parent().name();
        totalDistance = 0;
        if (city == game().playerInCity)
            return setTextTrans(find("dayText"), "你正在*n当前城市");
        totalDistance = estimatedDistance(city);
        const std::string days = std::to_string(travelDays(totalDistance)) + LanguageData::blankTrans() + trans("天");
        setText(find("dayText"), days);
        setText(find("dayTextBottom"), days);
    }

    Object plate = find("plate");
    Object arrow = find("arrow");
    const Vec3 below = arrow.localPosition();
    float totalDistance = 0;
    int updateCount = 0;
    bool scaleUpdate = false;
};

const engine::Registration<Button> registration{"moveToButtonClass"};

} // namespace
} // namespace moveToButtonClass

void clickMain::addMoveButton(engine::Object node) {
    // One that was removed in this frame is still there to be found.
    if (const engine::Object present = node.tryFind("Canvas/MoveButton"); !present || present.doomed())
        engine::objectTemplate("Prefeb/cityNodePerfeb/MoveButton").instantiate(node["Canvas"]);
}

void clickCity::cleanMoveButton() {
    if (const engine::Object node = std::exchange(cityHaveMoveButton, {}))
        toolClass::destoryMoveButton(node);
}

void clickCity::CleanAllMoveButton() {
    for (const engine::Object node : engine::findInScene("bigMap/cityFatherNode").children())
        toolClass::destoryMoveButton(node);
}

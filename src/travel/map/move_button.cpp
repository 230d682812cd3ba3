#include "travel/map/move_button.h"

#include "core/services/pointers.h"
#include "core/windows/window.h"
#include "engine/platform/platform.h"
#include "engine/scene/tween.h"
#include "engine/ui/inspect.h"
#include "engine/world/camera.h"
#include "engine/world/world_label.h"
#include "engine/world/world_sprite.h"
#include "travel/rules/journey.h"
#include "travel/rules/move_speed.h"

#include <algorithm>
#include <array>
#include <utility>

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

/// Pops up beside a city and says how many days away it is. It keeps its side while that side is free, and otherwise
/// takes the first side where it stands wholly on the screen, clear of the HUD, and covers no other city's name, since
/// names lie over it.
class Button : public engine::Component {
    void onCreate() override {
        constexpr float popSeconds = 0.15f;
        const float scale = steadyScale();
        side = freeSide(scale);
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
        // The HUD can change around a map that stands still, so the button looks again each second.
        if (scaleUpdate && (viewChanged() || updateCount % engine::framesPerSecond == 0)) {
            const float scale = steadyScale();
            side = freeSide(scale);
            pointAt(side);
            object().setScale(scale);
            object().setLocalPosition(placeOn(side, scale));
        }
    }

    /// Whether the map has moved or zoomed since the button last took its place.
    bool viewChanged() {
        const engine::WorldView now = engine::Camera::main()->view();
        return std::exchange(seen, now) != now;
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

    /// Whether the plate there stands wholly on the screen, with nothing of the HUD over it.
    static bool inSight(const engine::Rect& area) {
        const engine::WorldView view = engine::Camera::main()->view();
        const engine::Rect screen = view.visible();
        if (area.x < screen.x || area.y < screen.y || area.x + area.width > screen.x + screen.width ||
            area.y + area.height > screen.y + screen.height)
            return false;
        const engine::Rect pixels = view.toScreen(area);
        const float right = pixels.x + pixels.width - 1;
        const float top = pixels.y + pixels.height - 1;
        const std::array<engine::Vec2, 5> points{
            {{pixels.x + 1, pixels.y + 1}, {right, pixels.y + 1}, {pixels.x + 1, top}, {right, top}, pixels.centre()}};
        return std::ranges::none_of(points,
                                    [](engine::Vec2 point) { return static_cast<bool>(engine::topmostAt(point)); });
    }

    Side freeSide(float scale) const {
        const auto isFree = [&](Side at) {
            const engine::Rect area = plateArea(at, scale);
            return inSight(area) && !coversAName(area);
        };
        if (isFree(side))
            return side;
        if (const auto free = std::ranges::find_if(sides, isFree); free != sides.end())
            return *free;
        // Where every side covers a name, the names lie over it; it had better be seen.
        const auto seenAt = std::ranges::find_if(sides, [&](Side at) { return inSight(plateArea(at, scale)); });
        return seenAt == sides.end() ? side : *seenAt;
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
    Side side = Side::above;
    engine::WorldView seen;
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

#include "travel/map/move_button.h"

#include "core/services/pointers.h"
#include "core/state/map_state.h"
#include "core/state/session.h"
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
#include <optional>
#include <utility>

namespace moveToButtonClass {
namespace {

using engine::Object;
using engine::Vec3;

/// The sides of its city that the button tries, in this order.
enum class Side { above, right, left, below };
constexpr std::array sides{Side::above, Side::right, Side::left, Side::below};

/// A side, and how far the plate slides along it, in map units, where the HUD leaves no room for it in the middle.
struct Place {
    Side side = Side::above;
    float slide = 0;
};

// In map units.
/// How far from the middle of a city its badges reach.
constexpr float badgeReach = 2.1f;
/// The plate may touch a name by this much.
constexpr float rim = 0.15f;

/// How long the map takes to bring a button into view.
constexpr float glideSeconds = 0.2f;

/// Pops up beside a city and says how many days away it is. It keeps its side while that side is free, and otherwise
/// takes the first side where it stands wholly on the screen, clear of the HUD, and covers no other city's name, since
/// it lies over the names. Where no side can be seen at all, the map glides towards the city until one can; where the
/// edge of the map stops it first, the plate slides along a side into the room that the HUD leaves.
class Button : public engine::Component {
    void onCreate() override {
        constexpr float popSeconds = 0.15f;
        const float scale = steadyScale();
        const auto inView = bestSide(scale, engine::Camera::main()->view());
        place = inView ? *inView : comeIntoView(scale);
        pointAt(place, scale);
        engine::moveLocalTo(object(), placeOn(place, scale), popSeconds);
        engine::scaleTo(object(), scale, popSeconds).onComplete([this] { scaleUpdate = true; });
        calMovePathPre();
    }

    void onFrame() override {
        if (game().canMove && !game().gamePause && totalDistance > 0 && updateCount % engine::framesPerSecond == 0) {
            calMovePathPre();
            updateCount = 0;
        }
        ++updateCount;
        if (glide.playing()) {
            // While the map glides, the place that it glides for stays, until the player pans or zooms. A pan takes the
            // map over; after a zoom the button looks again as it did after popping in, and the map may glide on.
            const engine::Camera& camera = *engine::Camera::main();
            if (camera.velocity() == engine::Vec2{} && camera.size() == glideSize)
                return;
            glide.kill();
            lookedAgain = camera.velocity() != engine::Vec2{};
        }
        // The HUD can change around a map that stands still, so the button looks again each second.
        if (scaleUpdate && (viewChanged() || !lookedAgain || updateCount % engine::framesPerSecond == 0)) {
            const float scale = steadyScale();
            const engine::WorldView view = engine::Camera::main()->view();
            if (const auto inView = bestSide(scale, view))
                place = *inView;
            else if (!lookedAgain && engine::Camera::main()->velocity() == engine::Vec2{} &&
                     !inSight(plateArea(place, scale), view))
                // What comes back over the map as the windows close has only now been laid out.
                place = comeIntoView(scale);
            else
                place = slidAlong(scale, view).value_or(place);
            lookedAgain = true;
            pointAt(place, scale);
            object().setScale(scale);
            object().setLocalPosition(placeOn(place, scale));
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

    Vec3 placeOn(Place at, float scale) const { return middleOf(at.side, scale) + along(at.side) * at.slide; }

    Vec3 middleOf(Side side, float scale) const {
        const float reach = badgeReach + plate.get<engine::WorldSprite>().size().x / 2 * scale;
        switch (side) {
        case Side::right:
            return {reach, 0.1f, 0};
        case Side::left:
            return {-reach, 0.1f, 0};
        case Side::below: {
            // Under the city's own name, the tip of the arrow just below it.
            const float nameBottom = object().parent().parent()["Canvas/cityName"].get<engine::WorldLabel>().bounds().y;
            const float arrowTip = pointingUp().y + arrow.get<engine::WorldSprite>().size().y / 4;
            return {0, nameBottom - object().parent().position().y - arrowTip * scale, 0};
        }
        default:
            return {0, 1.5f, 0};
        }
    }

    /// The way that the plate slides on that side.
    static Vec3 along(Side side) { return side == Side::left || side == Side::right ? Vec3{0, 1, 0} : Vec3{1, 0, 0}; }

    /// How far the plate may slide on that side with the arrow still under it.
    float furthestSlide(Side side, float scale) const {
        const engine::Vec2 room =
            (plate.get<engine::WorldSprite>().size() - arrow.get<engine::WorldSprite>().size()) / 2 * scale;
        return side == Side::left || side == Side::right ? room.y : room.x;
    }

    /// Where the arrow stands when the plate is below its city.
    Vec3 pointingUp() const { return {0, 2 * plate.localPosition().y - pointingDown.y, 0}; }

    /// What the plate would cover in the world, standing there at that scale.
    engine::Rect plateArea(Place at, float scale) const {
        const engine::Rect now = plate.get<engine::WorldSprite>().bounds();
        const Vec3 from = object().position();
        const Vec3 to = object().parent().position() + placeOn(at, scale);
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

    /// Whether the plate there would stand wholly on the screen in that view, with nothing of the HUD over it.
    static bool inSight(const engine::Rect& area, const engine::WorldView& view) {
        const engine::Rect pixels = view.toScreen(area);
        return pixels.x >= 0 && pixels.y >= 0 && pixels.x + pixels.width <= view.screenSize.x &&
               pixels.y + pixels.height <= view.screenSize.y && !engine::topmostOver(pixels);
    }

    /// The side to stand on in that view: its own while that is free and the plate has not slid, else the first that
    /// is free, else the first in sight, where it lies over names. None where no side can be seen.
    std::optional<Place> bestSide(float scale, const engine::WorldView& view) const {
        const auto isSeen = [&](Side at) { return inSight(plateArea({at}, scale), view); };
        const auto isFree = [&](Side at) { return isSeen(at) && !coversAName(plateArea({at}, scale)); };
        if (place.slide == 0 && isFree(place.side))
            return place;
        if (const auto free = std::ranges::find_if(sides, isFree); free != sides.end())
            return Place{*free};
        if (const auto seenAt = std::ranges::find_if(sides, isSeen); seenAt != sides.end())
            return Place{*seenAt};
        return std::nullopt;
    }

    /// The first side, in that view, where the plate slid some way along it stands in sight; it may lie over names.
    std::optional<Place> slidAlong(float scale, const engine::WorldView& view) const {
        constexpr int steps = 4;
        for (const Side side : sides)
            for (int step = 1; step <= steps; ++step)
                for (const float way : {-1.0f, 1.0f}) {
                    const Place slid{side, way * furthestSlide(side, scale) * static_cast<float>(step) / steps};
                    if (inSight(plateArea(slid, scale), view))
                        return slid;
                }
        return std::nullopt;
    }

    /// Glides the map no further towards the city than it takes for a side to be seen, and gives that side.
    Place comeIntoView(float scale) {
        constexpr int steps = 8;
        const engine::WorldView now = engine::Camera::main()->view();
        const engine::Vec2 city = object().parent().parent().position().xy();
        engine::WorldView then = now;
        std::optional<Place> seenThen;
        for (int step = 1; step <= steps && !seenThen; ++step) {
            const engine::Vec2 towards = engine::mix(now.centre, city, static_cast<float>(step) / steps);
            then.centre = {std::clamp(towards.x, -session().map.cameraMaxX, session().map.cameraMaxX),
                           std::clamp(towards.y, -session().map.cameraMaxY, session().map.cameraMaxY)};
            seenThen = bestSide(scale, then);
        }
        // A camera that follows the running caravan would pull the map straight back.
        if (!game().gamePause)
            session().map.followPlayer = false;
        const Object eye = engine::Camera::main()->object();
        glide = engine::moveTo(eye, {then.centre.x, then.centre.y, eye.position().z}, glideSeconds);
        glideSize = engine::Camera::main()->size();
        return seenThen ? *seenThen : slidAlong(scale, then).value_or(place);
    }

    /// The arrow points from the plate's edge to the city, wherever the plate has slid.
    void pointAt(Place at, float scale) const {
        const float edge = plate.get<engine::WorldSprite>().size().x / 2 + 0.05f;
        const float middle = plate.localPosition().y;
        auto& picture = arrow.get<engine::WorldSprite>();
        const Vec3 back = along(at.side) * (-at.slide / scale);
        switch (at.side) {
        case Side::right:
            picture.setSprite(engine::Sprite("Kit/arrow-left"));
            return arrow.setLocalPosition(Vec3{-edge, middle, 0} + back);
        case Side::left:
            picture.setSprite(engine::Sprite("Kit/arrow-right"));
            return arrow.setLocalPosition(Vec3{edge, middle, 0} + back);
        case Side::below:
            picture.setSprite(engine::Sprite("Kit/arrow-up"));
            return arrow.setLocalPosition(pointingUp() + back);
        default:
            picture.setSprite(engine::Sprite("Kit/arrow-down"));
            return arrow.setLocalPosition(pointingDown + back);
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
    const Vec3 pointingDown = arrow.localPosition();
    Place place;
    engine::WorldView seen;
    float totalDistance = 0;
    int updateCount = 0;
    engine::Tween glide;
    /// The camera's size while the map glides; the player's zoom has the button look again.
    float glideSize = 0;
    /// Whether it has looked for its place again once the HUD around the map was laid out, or since a zoom cut the
    /// glide short.
    bool lookedAgain = false;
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
    if (const engine::Object node = std::exchange(session().map.cityHaveMoveButton, {}))
        toolClass::destoryMoveButton(node);
}

void clickCity::CleanAllMoveButton() {
    for (const engine::Object node : engine::findInScene("bigMap/cityFatherNode").children())
        toolClass::destoryMoveButton(node);
}

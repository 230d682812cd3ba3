/*
 * Puts a flag on the big map for each rival and keeps it moving. placeMarkers creates the flags
 * from EnemyData, and placeMarker names each one with its rival's id before starting its routine.
 * That name is the link to the game state: the routine builds its Journey from it and later looks
 * up the goods bought under it. From then on the routine moves the flag frame by frame and pops up
 * a column of badges when the journey reports a stop.
 */
#include "firm/map/rival_marker.h"

#include "core/services/resources.h"
#include "core/services/scene_objects.h"
#include "core/state/game_data.h"
#include "core/state/records/rival.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "firm/rules/rival_journey.h"

using engine::Object;

namespace EnemyFlagNodeClass {
namespace {

/// A rival's flag on the map. It follows the caravan's journey, and shows for a moment what was bought at each stop.
class Marker : public engine::Component {
public:
    void SelfAwake() { run(moveCheck(Journey(object_.name()))); }

private:
    static constexpr float secondsBetweenTries = 1;
    static constexpr float badgeSpacing = 0.25f;
    static constexpr float badgeGrowSeconds = 0.25f;
    static constexpr float badgeShownSeconds = 2.5f;

    // Runs without end, one pass per frame. Without a route it waits a second, asks for a new
    // target and tests again on the next pass, so a failed try is simply repeated.
    engine::Routine moveCheck(Journey journey) {
        while (true) {
            if (!journey.hasRoute()) {
                co_await engine::seconds(secondsBetweenTries);
                journey.GeneraNewTargetCity();
            } else if (const float speed = moveSpeed(); speed > 0) {
                // The step is speed times frame time: at speed 2 and a frame of 0.02 seconds the
                // flag advances by 0.04.
                if (journey.advance(speed * engine::frameSeconds))
                    showPurchases();
                object_.setPosition(journey.position());
            }
            // Stands outside both branches on purpose: with a speed of 0 nothing else here yields,
            // and the loop would never give the frame back.
            co_await engine::nextFrame();
        }
    }

    void showPurchases() const {
        // Shared by the calls for successive badges, which puts the first at its own place, the
        // second 0.25 lower and the third 0.5 lower.
        float offset = 0;
        rebuildList(BuyAni, EnemyBuyAni, game().EnemyData.at(object_.name()).get(rival::GoodData),
                    [&offset](Object badge, const auto& lot) {
                        badge.setLocalPosition(badge.localPosition() - engine::Vec3{0, offset, 0});
                        SetSprite(badge["Image"], ReturnResource::returnGoodIcon(lot.first));
                        setText(badge["Text"], lot.second);
                        popUp(badge);
                        offset += badgeSpacing;
                    });
    }

    static void popUp(Object badge) {
        // Must be read before the scale is set to 0, or the badge would grow back to nothing.
        const engine::Vec3 fullSize = badge.scale();
        badge.setScale(0);
        // Grows for 0.25 seconds, holds for 2.5 and shrinks for 0.25, so a badge is gone after 3
        // seconds.
        engine::Sequence(badge)
            .append(engine::scaleTo(badge, fullSize, badgeGrowSeconds).ease(engine::Ease::outBack))
            .wait(badgeShownSeconds)
            .append(engine::scaleTo(badge, 0, badgeGrowSeconds))
            .call([badge] { badge.hide(); });
    }

    Object BuyAni = ref("BuyAni");
    Object EnemyBuyAni = ref("EnemyBuyAni");
};

const engine::Registration<Marker> registration{"EnemyFlagNodeClass"};

} // namespace

void SelfAwake(Object marker) {
    marker.get<Marker>().SelfAwake();
}

namespace {

/// Replaces the rival's flag, if it has one: two would each travel and trade for it.
void placeMarker(engine::Object map, const std::string& id, const Record& firm) {
    for (const engine::Object old : map.children())
        if (old.name() == id) {
            old.hide();
            old.destroy();
        }
    const engine::Object marker = ReturnResource::returnPrefeb("people/EnymyFlagNode").instantiate(map);
    SetPositon(marker, {firm.get(rival::nowPosX), firm.get(rival::nowPosY), firm.get(rival::nowPosZ)});
    // Has to come before SelfAwake, which reads the name at once to build the journey.
    marker.setName(id);
    SetSprite(marker["Image"], ReturnResource::enemyFlag(id));
    EnemyFlagNodeClass::SelfAwake(marker);
}

} // namespace

// Does nothing while the scene has no bigMap object.
void placeMarkers() {
    if (const Object map = engine::findInScene("bigMap"))
        for (const auto& [id, firm] : game().EnemyData)
            placeMarker(map, id, firm);
}

} // namespace EnemyFlagNodeClass

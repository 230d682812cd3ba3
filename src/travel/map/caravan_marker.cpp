/*
 * Shows the caravan on the map as a walking figure with a cart, or as a boat while it is on water.
 * Marker builds the stand and walk states when it is created, and the functions at the end choose
 * among them by setting parameters, so the animations they fetch exist only once Marker has run.
 * Foot separately swaps figure and boat through water contacts. Without a player node in the
 * scene, those closing functions do nothing.
 */
#include "travel/map/caravan_marker.h"

#include "core/rules/caravan_cargo.h"
#include "core/rules/lookups.h"
#include "core/rules/static_data.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "core/state/session.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/world/frame_animation.h"
#include "engine/world/world_sprite.h"
#include "travel/rules/journey.h"
#include "travel/rules/vehicles.h"

#include <fmt/format.h>

using engine::FrameAnimation;
using engine::Object;

namespace playerMoveClass {
namespace {

/// The caravan's figure, if the game scene is up.
Object playerNode() {
    return engine::findInScene("bigMap/player");
}

Object playerImage() {
    return playerNode()["playerImage"];
}

Object lvObj() {
    return playerNode()["playerImage/lv"];
}

FrameAnimation& playerAni() {
    return playerImage().get<FrameAnimation>();
}

FrameAnimation& lvAni() {
    return lvObj().get<FrameAnimation>();
}

/// Gives an animation a standing and a walking state, for when the other parameters are as in `when`.
void addGaits(FrameAnimation& animation, const std::string& picture, FrameAnimation::Parameters when) {
    // `when` is the function's own copy, so setting "direction" in it twice leaves the caller's
    // conditions alone. For "Map/cart/empty" this adds "Map/cart/emptyStand" with one frame and
    // "Map/cart/emptyWalk" with frames emptyWalk0 to emptyWalk3.
    when["direction"] = 0;
    animation.addState({.name = picture + "Stand", .frames = {engine::Sprite(picture + "Stand")}, .when = when});
    when["direction"] = 1;
    FrameAnimation::State walk{.name = picture + "Walk", .when = when};
    for (int frame = 0; frame < 4; ++frame)
        walk.frames.emplace_back(fmt::format("{}Walk{}", picture, frame));
    animation.addState(std::move(walk));
}

/// What lies in "Default" is under the ground.
void sort(Object picture, bool inSight, int order) {
    picture.get<engine::WorldSprite>().setSorting(inSight ? engine::Sorting("playerNode", order)
                                                          : engine::Sorting("Default"));
}

void showAfloat(bool afloat) {
    // Boat and figure can share order 3 because just one of them is in sight at a time.
    sort(playerNode()["Chuan"], afloat, 3);
    sort(playerImage(), !afloat, 3);
    sort(lvObj(), !afloat, 2);
}

void EnterWater() {
    showAfloat(true);
}

void ExitWater() {
    showAfloat(false);
}

void face(float side) {
    // A side of -1 mirrors the picture. The cart hangs under playerImage and turns with it, but
    // the boat is a sibling and needs its own scale.
    playerImage().setScale({side, 1, 1});
    playerNode()["Chuan"].setScale({side, 1, 1});
}

class Marker : public engine::Component {
    void onCreate() override {
        session().travel.movePaths.clear();
        auto& figure = object()["playerImage"].add<FrameAnimation>();
        // Both ends of the title range are included. Gender 1 has to stay the woman's, since
        // checkPeopleInitAnim sets 1 for "female".
        for (int title = staticData::lowestTitle; title <= staticData::highestTitle; ++title)
            for (const int gender : {0, 1})
                addGaits(figure, fmt::format("Map/caravan/{}Title{}", gender == 1 ? "woman" : "man", title),
                         {{"title", title}, {"gender", gender}});
        auto& cart = object()["playerImage/lv"].add<FrameAnimation>();
        addGaits(cart, "Map/cart/empty", {{"goods", 0}});
        addGaits(cart, "Map/cart/loaded", {{"goods", 1}});
    }
};

/// Puts the caravan into its boat for as long as it touches water. Stretches of water overlap where roads meet.
class Foot : public engine::Component {
    void onContactStart(Object other) override {
        // The tag is tested first, so other contacts never reach the count. Entering a second
        // stretch before leaving the first takes it 1, 2, 1, 0, and the boat stays until the 0.
        if (other.tag() == "WaterCol" && ++waters == 1)
            EnterWater();
    }

    void onContactEnd(Object other) override {
        if (other && other.tag() == "WaterCol" && --waters == 0)
            ExitWater();
    }

    int waters = 0;
};

const engine::Registration<Marker> marker{"playerMoveClass"};
const engine::Registration<Foot> foot{"PlayrtFootClass"};

} // namespace

void showCaravanPlace() {
    if (playerNode())
        playerNode().setPosition(caravanPosition());
}

void setWalking(bool walking) {
    if (!playerNode())
        return;
    playerAni().setParameter("direction", walking);
    lvAni().setParameter("direction", walking);
    if (!walking)
        face(1);
}

void changeMoveDirection(engine::Vec3 nextPoint, engine::Vec3 nowPoint) {
    // Equal x counts as right: going from x 5 to 5 gives 1, from 5 to 3 gives -1.
    if (playerNode())
        face(nextPoint.x >= nowPoint.x ? 1 : -1);
}

void checkPeopleInitAnim() {
    if (!playerNode())
        return;
    playerAni().setParameter("title", game().title);
    playerAni().setParameter("gender", dataToolClass::returnBossData().get(person::gender) == "female");
}

void checkLvStateInit() {
    if (!playerNode())
        return;
    lvObj().setShown(ZaijuWindowClass::calLoadMax() >= 1);
    // A total load below 1 still shows the empty cart.
    lvAni().setParameter("goods", goodMenuWindowClass::calTotalGoodLoad() >= 1);
}

} // namespace playerMoveClass

/*
 * Tests the world map: its geography, journeys, the camera, and the button that starts a journey
 * from a tapped city. The geography tests ask the route rules directly, and the journey tests play
 * trips to their end. The later fixtures set zoom, screen and language, tap cities, and compare
 * what is drawn with what a tap does. Positions come in world units or in pixels, and the camera's
 * view converts between them. Many tests move the camera or zoom, so they restore it or set it
 * anew before the next round.
 */
#include "core/rules/map_roads.h"
#include "core/rules/world_tables.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "core/state/records/rival.h"
#include "core/state/records/vehicle.h"
#include "core/state/session.h"
#include "engine/plane.h"
#include "engine/platform/assets.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/pictures.h"
#include "engine/scene/scene.h"
#include "engine/ui/inspect.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/frame_animation.h"
#include "engine/world/world_label.h"
#include "engine/world/world_sprite.h"
#include "frontend/saves/game_manager.h"
#include "market/rules/cargo.h"
#include "player/paths.h"
#include "support/in_game_test.h"
#include "travel/rules/fatigue.h"
#include "travel/rules/journey.h"
#include "travel/rules/move_speed.h"
#include "travel/rules/vehicles.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using engine::Vec3;
using playerMoveClass::caravanPosition;
using testing::ElementsAre;
using testing::HasSubstr;

Route byLand(std::string_view from, std::string_view to) {
    // The third flag opens water roads to a team that owns the boat, and the fourth opens them
    // without it. Both are off here.
    return cityNodeData::calPath(nodePosition(from), nodePosition(to), false, false);
}

std::pair<Vec3, Vec3> endsOf(const RoadRecord& road) {
    return {nodePosition(road.city1), nodePosition(road.city2)};
}

// Two roads cross when each has its ends on opposite sides of the other. Roads that share a city
// give a zero and do not count. For (0,0)-(2,2) and (0,2)-(2,0) the sides are 4 and -4, then -4
// and 4, so both products are -16 and they cross.
bool cross(const RoadRecord& one, const RoadRecord& other) {
    const auto side = [](Vec3 from, Vec3 to, Vec3 point) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    const auto [a, b] = endsOf(one);
    const auto [c, d] = endsOf(other);
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

std::string_view nearestCityTo(Vec3 point) {
    // Searches the whole city table by straight distance, whether or not a road leads to the city.
    return std::ranges::min(staticData::cityDataStatic, {},
                            [&](const CityStaticRecord& city) { return distance(point, nodePosition(city.cityName)); })
        .cityName;
}

using Geography = GameTest;

TEST_F(Geography, CitiesStandApartAndEachHasANeighbourWithinReach) {
    for (const CityStaticRecord& city : staticData::cityDataStatic) {
        bool hasNeighbour = false;
        for (const CityStaticRecord& other : staticData::cityDataStatic) {
            // Entries are told apart by address, as both loops run over the same table.
            if (&other == &city)
                continue;
            const float apart = mapDistance(city.cityName, other.cityName);
            EXPECT_GE(apart, 4) << city.cityName << " and " << other.cityName;
            // Once a neighbour is found the remaining routes are not calculated. A neighbour lies
            // within 30, is not the capital, and can be reached with water roads open.
            hasNeighbour = hasNeighbour || (apart <= 30 && other.cityName != staticData::capital &&
                                            !cityNodeData::calPath(nodePosition(city.cityName),
                                                                   nodePosition(other.cityName), false, true)
                                                 .empty());
        }
        EXPECT_TRUE(hasNeighbour) << city.cityName;
    }
}

TEST_F(Geography, RoadsNeitherCrossNorRunAlongAnAxis) {
    EXPECT_EQ(roadDataClass::RoadDataList.size(), 121);
    EXPECT_EQ(roadDataClass::WaterRoadDataList.size(), 71);
    for (const RoadRecord& road : roadDataClass::allRoads) {
        const auto [from, to] = endsOf(road);
        // A road must differ in both x and y between its ends, so none is exactly level or
        // upright.
        EXPECT_TRUE(from.x != to.x && from.y != to.y) << road.city1 << "-" << road.city2;
        // The road is also compared with itself, which `cross` answers with false because the
        // products are zero.
        for (const RoadRecord& other : roadDataClass::allRoads)
            EXPECT_FALSE(cross(road, other))
                << road.city1 << "-" << road.city2 << " and " << other.city1 << "-" << other.city2;
    }
}

TEST_F(Geography, RoutesKeepToLandUnlessWaterIsOpen) {
    // A route lists the cities passed including the one it starts from, so staying put gives a
    // single entry. An empty route means that there is no way.
    EXPECT_THAT(byLand("zangke", "zangke"), ElementsAre(nodePosition("zangke")));
    EXPECT_THAT(byLand("zangke", "yishan"),
                ElementsAre(nodePosition("zangke"), nodePosition("guilin"), nodePosition("yishan")));
    EXPECT_TRUE(byLand("haikang", "daner").empty());
    EXPECT_TRUE(byLand("liuqiu", "quanzhou").empty());
    // The boat must be in the team before the third flag has an effect on the route to the island.
    game().TeamPropList = {"Muchuan"};
    EXPECT_EQ(cityNodeData::calPath(nodePosition("haikang"), nodePosition("daner"), true, false).size(), 3);
}

TEST_F(Geography, ATravellerOnTheRoadDoesNotTurnBackFirst) {
    // Three tenths of the way along the road, so the city left behind is still the nearer one and
    // a route could begin by going back to it.
    const Vec3 underWay = engine::mix(nodePosition("zangke"), nodePosition("guilin"), 0.3f);
    Route route = cityNodeData::calPath(underWay, nodePosition("guilin"), false, false);
    dropPassedStart(route, underWay);
    EXPECT_THAT(route, ElementsAre(nodePosition("guilin")));
}

TEST_F(Geography, TheMoveButtonCountsTheWayTheJourneyTakesWithOrWithoutTheBoat) {
    for (const bool boat : {false, true}) {
        game().TeamPropList = boat ? StringList{"Muchuan"} : StringList{};
        // Mismatches are collected over the pairs of cities, so that one failure lists them
        // together and does not flood the output.
        std::vector<std::string> wrong;
        for (const CityStaticRecord& from : staticData::cityDataStatic) {
            const Vec3 start = nodePosition(from.cityName);
            // The estimate takes only the target and measures from the caravan, which therefore
            // has to stand in the starting city.
            playerMoveClass::placeCaravan(start);
            for (const CityStaticRecord& to : staticData::cityDataStatic) {
                if (&from == &to)
                    continue;
                const Vec3 target = nodePosition(to.cityName);
                // The journey's roads: water only with the boat. Without it the islands have none, and are counted
                // by water.
                Route way = cityNodeData::calPath(start, target, true, false);
                const bool island = propNeededFor(from.cityName) == TeamPropEnum::Muchuan ||
                                    propNeededFor(to.cityName) == TeamPropEnum::Muchuan;
                // The way must be missing exactly when an island is at either end and there is no
                // boat. This also catches a way that exists where there should be none.
                if (way.empty() != (island && !boat))
                    wrong.push_back(fmt::format("{}-{}: {} way", from.cityName, to.cityName, way.size()));
                if (way.empty())
                    way = cityNodeData::calPath(start, target, false, true);
                // Days are compared and not distances, since days are what the button shows to the
                // player.
                const int taken = travelDays(routeLength(way, start));
                if (const int shown = travelDays(moveToButtonClass::estimatedDistance(to.cityName)); shown != taken)
                    wrong.push_back(
                        fmt::format("{}-{}: {} days shown, {} taken", from.cityName, to.cityName, shown, taken));
            }
        }
        EXPECT_THAT(wrong, testing::IsEmpty()) << (boat ? "with" : "without") << " the boat";
    }
}

using Speed = GameTest;

TEST_F(Speed, ASlowdownReplacesASpeedUpAndOverloadQuartersEverything) {
    // Both effects run at once, and the result below 1 shows that the slowdown wins over the
    // speed-up.
    game().addSpeedTemp = game().minusSpeedTemp = 9;
    EXPECT_EQ(MoveSpeedClass::returnMoveSpeed(), 0.75f);
    // The temporary effects are cleared, so what remains is the prop and the load factor of 0.25.
    game().addSpeedTemp = game().minusSpeedTemp = 0;
    game().TeamPropList = {"Shenxingxue"};
    session().run.LoadEffectSpeed = 0.25f;
    EXPECT_EQ(MoveSpeedClass::returnMoveSpeed(), 0.38f);
}

class Journey : public InGameTest {
protected:
    explicit Journey(std::string_view home = "zangke") : InGameTest({}, home) {}

    void setOutFor(std::string_view city) {
        // The first tap brings up the button and the second presses it. The pause between them
        // lets the button appear.
        player.tap(city);
        player.seconds(0.2f);
        player.tap("MoveButton");
    }

    /// Clicks away whatever the road brings.
    void travelUntil(const std::function<bool()>& condition) {
        // Messages are read at each check, before the condition, because one left open would hold
        // up the journey. The comma drops what they said, and the wait ends after 120 seconds at
        // the latest.
        player.waitUntil([&] { return readMessages(), condition(); }, "the journey to go on", 120);
    }

    void arrive() {
        // `canMove` is true while a journey is under way, so its end is the arrival or a collapse.
        travelUntil([] { return !game().canMove; });
    }

    static bool afloat() {
        // The boat's picture leaves the layer named "Default" while the caravan sails, and its
        // layer name tells the two states apart.
        return engine::findInScene("bigMap/player/Chuan").get<engine::WorldSprite>().sorting().layerName() != "Default";
    }
};

TEST_F(Journey, NoLandRoadTouchesWaterOrLiesNearestToAnIsland) {
    for (const RoadRecord& road : roadDataClass::RoadDataList) {
        const auto [from, to] = endsOf(road);
        // Forty-one points are tested on each road, both ends included. A collapse takes the
        // caravan to the nearest city, so a land road close to an island would strand a team that
        // has no boat.
        for (int step = 0; step <= 40; ++step) {
            const Vec3 point = engine::mix(from, to, static_cast<float>(step) / 40);
            EXPECT_THAT(nearestCityTo(point), testing::Not(testing::AnyOf("daner", "liuqiu")));
            for (const engine::Object hit : engine::collidersAt(point.xy()))
                EXPECT_NE(hit.tag(), "WaterCol") << road.city1 << "-" << road.city2;
        }
    }
}

TEST_F(Journey, TakesTheDaysOnTheButtonAndEndsPausedInTheCity) {
    // The distance is cut to whole days and one is added: 12.4 becomes 13.
    const int days = static_cast<int>(mapDistance("zangke", "guilin")) + 1;
    player.tap("guilin");
    EXPECT_EQ(player.text("dayText"), std::to_string(days) + "天");
    // A second tap on the same city sets out, just as the button does.
    player.tap("guilin");
    arrive();

    EXPECT_NEAR(game().date, 1 + days, 2);
    EXPECT_EQ(game().playerInCity, "guilin");
    EXPECT_EQ(caravanPosition(), nodePosition("guilin"));
    // Fatigue is three tenths of the distance, cut to a whole number: a distance of 12.4 gives
    // 3.72 and so 3.
    EXPECT_EQ(game().PilaoValueFloat, static_cast<float>(static_cast<int>(mapDistance("zangke", "guilin") * 0.3f)));
    EXPECT_TRUE(game().gamePause);
    EXPECT_TRUE(player.isShown("cityWindow"));
}

TEST_F(Journey, TheCartShowsItsGoodsOnceTheFrameOfTheirChangeEnds) {
    // Run first because `front()` needs a vehicle in the list.
    ZaijuWindowClass::ZaijuDataInit();
    game().ZaijuData.front().set(vehicle::exist, true).set(vehicle::type, "Niu").set(vehicle::Lv, 1);
    const auto carriesGoods = [] {
        return engine::findInScene("bigMap/player/playerImage/lv").get<engine::FrameAnimation>().parameter("goods");
    };
    player.frames();
    EXPECT_EQ(carriesGoods(), 0);

    dataToolClass::changePlayerGoodsOnly("daogu", 3);
    // The picture follows the goods at the end of a frame, so one frame has to pass between a
    // change and its check.
    player.frames();
    EXPECT_EQ(carriesGoods(), 1);
    dataToolClass::lostSomeGoods(3);
    player.frames();
    EXPECT_EQ(carriesGoods(), 0);
}

TEST_F(Journey, GoesOnAfterALoad) {
    // This route leads through `guilin`, so the save is made with more than one stop ahead and has
    // to keep the rest of the way.
    setOutFor("yishan");
    player.seconds(2);
    GameManager::SaveGame(1);
    player.restart();
    player.waitForScene("Cover");
    player.click("ResumeButton");
    player.waitForScene("GameScene");
    player.click("HighSpeed");
    arrive();
    EXPECT_EQ(game().playerInCity, "yishan");
}

TEST_F(Journey, BackToTheCityUnderfootArrives) {
    // With the clock stopped the caravan has not left `zangke` when it is called back. The new way
    // has no length, and it must still end in an arrival.
    player.click("PauseButton");
    player.seconds(0.2f);
    setOutFor("guilin");
    player.seconds(0.2f);
    setOutFor("zangke");
    player.click("NormalSpeed");
    arrive();
    EXPECT_EQ(game().playerInCity, "zangke");
}

TEST_F(Journey, FullFatigueCarriesTheCaravanToTheNearestCityAndNoFurther) {
    // One point below full, so the journey soon ends in a collapse.
    game().PilaoValueFloat = 99;
    setOutFor("yishan");
    player.waitUntil([] { return !game().canMove; });
    EXPECT_THAT(readMessages(), testing::Contains(HasSubstr(trans("zangke"))));
    player.click("cityWindow//closeButton");
    player.click("NormalSpeed");
    // The clock runs on for two seconds with the window closed. The old journey to `yishan` must
    // not resume in that time.
    player.seconds(2);
    EXPECT_EQ(caravanPosition(), nodePosition("zangke"));

    player.click("PauseButton");
    player.seconds(0.2f);
    setOutFor("guilin");
    // At full fatigue setting out is refused with a message, even though the caravan rests in a
    // city.
    EXPECT_THAT(closeAlerts(), ElementsAre(trans("满疲劳提示语")));
}

class Inland : public Journey {
protected:
    Inland() : Journey("yizhou") {}
};

TEST_F(Inland, WithoutTheBoatTheButtonCountsTheDaysByLandAsTheCityListDoes) {
    player.key("5");
    player.click("emptyWindow//cityListButton");
    player.choose("Dropdown2", 0);
    player.seconds(1);
    // The row is found by the translated name, and its days are kept to be compared with the
    // button and the trip.
    const std::string listed = player.text(player.row("CityListWindow//Content", trans("luchuan"))["to/Button/Text"]);
    player.back();
    player.back();
    player.seconds(1);

    player.tap("luchuan");
    // Read before the second tap, which sets out.
    const std::string shown = player.text("dayText");
    player.tap("luchuan");
    arrive();
    // The date starts at 1, so the days taken are the date less one. List, button and trip must
    // agree.
    EXPECT_EQ(shown, std::to_string(game().date - 1) + "天");
    EXPECT_EQ(listed, shown);
}

class Coast : public Journey {
protected:
    Coast() : Journey("haikang") {}
};

TEST_F(Coast, ACollapseBeforeAnyJourneyLeavesTheCaravanWhereItIs) {
    // Fatigue jumps to full with no route ever set, so the collapse has to cope without one.
    playerMoveClass::PilaoChange(100);
    EXPECT_EQ(game().playerInCity, "haikang");
}

TEST_F(Coast, TheIslandIsRefusedWithoutTheBoatAndSailedToWithIt) {
    setOutFor("daner");
    EXPECT_THAT(closeAlerts(), ElementsAre(HasSubstr(trans("Muchuan"))));

    game().TeamPropList = {"Muchuan"};
    // Gives the map time to take input again after the alert was closed.
    player.seconds(0.2f);
    setOutFor("daner");
    travelUntil(afloat);
    // The first wait ends when the boat puts to sea and the second when it lands. Within one unit
    // of the island means that the whole crossing was made by boat.
    travelUntil([] { return !afloat(); });
    EXPECT_LT(distance(caravanPosition(), nodePosition("daner")), 1);
    arrive();
    EXPECT_EQ(game().playerInCity, "daner");
}

class View : public InGameTest {
protected:
    explicit View(PlayerOptions options = {}) : InGameTest(std::move(options)) {}

    static engine::Camera& camera() { return *engine::Camera::main(); }

    static testing::AssertionResult showsOnlyTheMap() {
        const engine::Rect seen = camera().view().visible();
        // The map reaches 96 units to either side of the centre and 54 up and down. The hundredth
        // on top allows for rounding.
        if (seen.x > -96.01f && seen.y > -54.01f && seen.x + seen.width < 96.01f && seen.y + seen.height < 54.01f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the view starts at " << seen.x << ", " << seen.y;
    }

    void dragFar() {
        // Thirty drags of 600 by 300 pixels are meant to run into the corner of the map, so the
        // limit is tested and not just a movement.
        for (int i = 0; i < 30; ++i)
            player.dragAt({700, 400}, {1300, 700});
    }
};

TEST_F(View, MouseAndKeysKeepWithinTheMapAndADragIsNoTap) {
    player.hoverAt({900, 600});
    // Forty notches go beyond the widest zoom, so the size that remains is the limit.
    for (int i = 0; i < 40; ++i)
        player.wheel(-1);
    EXPECT_NEAR(camera().size(), 32, 0.8f);
    dragFar();
    EXPECT_TRUE(showsOnlyTheMap());
    // Dragging to the right uncovers the map's left, so the camera ends at its negative limit.
    EXPECT_FLOAT_EQ(camera().object().position().x, -session().map.cameraMaxX);
    // A drag must release the camera from the caravan and must not be taken for a tap on a city.
    EXPECT_FALSE(session().map.followPlayer || player.isShown("MoveButton"));

    player.key("d", 5);
    EXPECT_TRUE(showsOnlyTheMap());
    EXPECT_FLOAT_EQ(camera().object().position().x, session().map.cameraMaxX);
    for (int i = 0; i < 40; ++i)
        player.wheel(1);
    EXPECT_NEAR(camera().size(), 10.4f, 0.41f);
}

/// At this size the widest zoom draws the ground halved, and the usual one at full size.
class SmallScreen : public InGameTest {
public:
    SmallScreen() : InGameTest({.size = {1280, 720}}) {}
};

TEST_F(SmallScreen, AZoomOutAndBackFindsTheGroundAsItWas) {
    // A screenshot makes the scene be drawn, and drawing is what loads the levels of the pictures.
    const auto paint = [&] { player.screenshot(engine::dataFolder() / "shot.png"); };
    const auto wheel = [&](int notches) {
        for (int notch = 0; notch < std::abs(notches); ++notch)
            player.wheel(notches > 0 ? 1 : -1);
        paint();
    };
    player.hoverAt({640, 360});
    paint();
    // A piece of the ground in view, drawn at the one level that the usual view needs.
    engine::Sprite ground("Map/ground_0_0");
    // The ground is cut into eight columns and four rows: piece 10 is "ground_2_1". The search
    // stops at the first that holds a level, meaning that it has been drawn.
    for (int piece = 1; piece < 32 && engine::pictures::heldLevels(ground).empty(); ++piece)
        ground = engine::Sprite(fmt::format("Map/ground_{}_{}", piece % 8, piece / 8));
    const std::vector near = engine::pictures::heldLevels(ground);
    // Asserted because `front()` is read from the list below.
    ASSERT_EQ(near.size(), 1);

    wheel(-25);
    const std::vector both = engine::pictures::heldLevels(ground);
    // The wide view adds the halved level and must keep the full one in front.
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both.front(), near.front());
    wheel(25);
    // After zooming back both levels are still held, so the change of view has dropped nothing.
    EXPECT_EQ(engine::pictures::heldLevels(ground), both);
}

TEST_F(View, BrowsingLightsEveryCityAndComesBackFromEach) {
    player.key("5");
    player.seconds(0.3f);
    EXPECT_EQ(player.find("copyFatherNode").childCount(), 81);
    player.tap("cityFatherNode/guilin");
    EXPECT_TRUE(player.isShown("cityWindow"));
    // The first right click closes the city window and returns to the lit map. The second one ends
    // browsing altogether.
    player.rightClick();
    EXPECT_EQ(session().map.touchMode, TouchMode::overlay);
    player.rightClick();
    EXPECT_FALSE(session().map.IsCheckCityInfo || player.isShown("blackBg"));
}

class TouchView : public View {
protected:
    TouchView() : View({.platform = engine::Platform::Android}) {}
};

TEST_F(TouchView, FingersPanAndZoomWithinTheMap) {
    // Closing the fingers from 600 to 100 pixels apart zooms out.
    player.pinch(600, 100);
    EXPECT_GT(camera().size(), 12);
    dragFar();
    EXPECT_TRUE(showsOnlyTheMap());
    EXPECT_FLOAT_EQ(camera().object().position().y, -session().map.cameraMaxY);
}

/// Two rivals walk into cities over their names, and the move button stands over the city south of the caravan's.
class Names : public InGameTest, public testing::WithParamInterface<const char*> {
protected:
    Names() : InGameTest({.language = GetParam(), .size = {1280, 720}}, "yizhou") {
        for (const auto& [firm, cityName] : {std::pair{"caifeng", "luchuan"}, {"fulu", "wuling"}}) {
            // The spot 0.8 below the city's centre is where its name hangs, so the rival's flag is
            // bound to meet the name.
            const Vec3 at = nodePosition(cityName) - Vec3{0, 0.8f, 0};
            game().EnemyData.at(firm).set(rival::nowPosX, at.x).set(rival::nowPosY, at.y).set(rival::InCity, cityName);
        }
        // The scene is started again because the rivals' places were changed in the data and their
        // figures have to be set up from it.
        play::restartGameScene(player);
        player.tap("meishan");
    }

    struct Meeting {
        std::string city;
        bool nameOnTop;
    };

    /// The names of cities that something on the map meets, and whether each lies over it.
    std::vector<Meeting> namesMetBy(engine::Object cover) const {
        std::vector<Meeting> met;
        for (const engine::Object city : player.find("cityFatherNode").children()) {
            // Children without a name label are passed over, so the list holds just cities that
            // have one.
            const engine::Object label = city.tryFind("Canvas/cityName");
            if (!label)
                continue;
            const auto& name = label.get<engine::WorldLabel>();
            for (const auto& [serial, part] : engine::Drawable::active()) {
                const engine::Rect shared = name.bounds().intersection(part->bounds());
                // More than the rim of a plate.
                if (part->object().isWithin(cover) && shared.width > 0.2f && shared.height > 0.2f)
                    met.push_back({city.name(), engine::drawnOver(name, *part)});
            }
        }
        return met;
    }

    static testing::AssertionResult lieOnTop(const std::vector<Meeting>& met) {
        // An empty list passes, so a caller that needs a meeting has to check for it separately.
        for (const auto& [city, nameOnTop] : met)
            if (!nameOnTop)
                return testing::AssertionFailure() << "the name of " << city << " is covered";
        return testing::AssertionSuccess();
    }
};

INSTANTIATE_TEST_SUITE_P(, Names, testing::Values("EN", "CN"), [](const auto& language) { return language.param; });

TEST_P(Names, LieOverTheRivalsFlagsAndLeaveTheMoveButtonInSight) {
    player.hoverAt({640, 360});
    // From the usual view, in closer, and out beyond it: a notch of the wheel is a step.
    for (const int closer : {0, 3, -8}) {
        // The steps add up over the rounds: none, then 3 in, then 8 out, which ends 5 steps beyond
        // the usual view.
        for (int notch = 0; notch < std::abs(closer); ++notch)
            player.wheel(closer > 0 ? 1 : -1);
        player.seconds(0.3f);
        SCOPED_TRACE(fmt::format("zoomed in by {} steps", closer));
        for (const char* flag : {"bigMap/caifeng/Image", "bigMap/fulu/Image"}) {
            const std::vector met = namesMetBy(player.find(flag));
            // Makes sure that the flag meets a name at this zoom, or the check on the order would
            // be empty.
            EXPECT_FALSE(met.empty());
            EXPECT_TRUE(lieOnTop(met));
        }
        // The button lies over any name that it has to meet, as a tap there starts its journey.
        const std::vector met = namesMetBy(player.find("MoveButton"));
        EXPECT_TRUE(std::ranges::none_of(met, &Meeting::nameOnTop));
        // Above the city it would stand on the caravan's name, but there is room to its side.
        if (closer >= 0) {
            // The message is put together only when the check fails, so `front()` is not called on
            // an empty list.
            EXPECT_TRUE(met.empty()) << met.front().city;
        }
    }
}

TEST_P(Names, LeaveTheMoveButtonWhollyOnTheScreenAndClearOfTheHud) {
    engine::Camera& camera = *engine::Camera::main();
    const engine::Vec2 screen{1280, 720};
    // Cities at either edge, and one just below the header with the map zoomed out.
    for (const auto& [cityName, pixel, zoomedOut] : {std::tuple{"wuling", engine::Vec2{1220, 360}, 0},
                                                     {"bazhong", engine::Vec2{60, 360}, 0},
                                                     {"meishan", engine::Vec2{1220, 300}, 0},
                                                     {"nanzheng", engine::Vec2{200, 560}, 5}}) {
        SCOPED_TRACE(cityName);
        // Clears the button of the previous city before the view is set up for the next.
        player.rightClick();
        player.hoverAt(screen / 2);
        for (int notch = 0; notch < zoomedOut; ++notch)
            player.wheel(-1);
        const Vec3 city = nodePosition(cityName);
        // Turns the wanted pixel into an offset from the screen's middle in world units. Pixel
        // 1220 is 580 right of 640, so at 40 pixels to the unit the camera goes 14.5 units left of
        // the city. Pixels count upwards like the world, so y needs no change of sign.
        const engine::Vec2 shift = (pixel - screen / 2) / camera.view().pixelsPerUnit;
        camera.object().setPosition({city.x - shift.x, city.y - shift.y, camera.object().position().z});
        player.frames(2);
        // The pixel is worked out again from the camera, as its limits may have kept it from the
        // position asked for.
        player.clickAt(camera.worldToScreen(city.xy()));
        player.seconds(0.5f);
        const engine::Rect plate =
            camera.view().toScreen(player.find("MoveButton/plate").get<engine::WorldSprite>().bounds());
        EXPECT_TRUE(plate.x >= 0 && plate.y >= 0 && plate.x + plate.width <= screen.x &&
                    plate.y + plate.height <= screen.y)
            << plate.x << ", " << plate.y;
        // No interface part may lie over the middle of the plate, where a player would aim.
        EXPECT_FALSE(engine::topmostAt(plate.centre())) << engine::topmostAt(plate.centre()).name();
        // Takes the zoom back, so that the next city starts from the usual size.
        for (int notch = 0; notch < zoomedOut; ++notch)
            player.wheel(1);
    }
}

struct Screen {
    const char* name;
    engine::screen::Resolution size;
    engine::Platform platform;
    const char* language;
};

/// The map zoomed out as far as it goes, from Puan, where the move button of Cangwu finds no side clear of other names.
class Widest : public InGameTest, public testing::WithParamInterface<Screen> {
protected:
    Widest()
        : InGameTest({.language = GetParam().language, .size = GetParam().size, .platform = GetParam().platform},
                     "puan") {
        if (GetParam().platform == engine::Platform::Android) {
            // Repeated pinches and notches go past the limit on purpose, so the view ends at its
            // widest whatever size it had.
            for (int pinch = 0; pinch < 3; ++pinch)
                player.pinch(1000, 100);
        } else {
            player.hoverAt(engine::screen::size() / 2);
            for (int notch = 0; notch < 30; ++notch)
                player.wheel(-1);
        }
        player.seconds(0.3f);
    }
};

INSTANTIATE_TEST_SUITE_P(, Widest,
                         testing::Values(Screen{"Phone", {2400, 1080}, engine::Platform::Android, "EN"},
                                         Screen{"Desktop", {1920, 1080}, engine::Platform::Linux, "CN"}),
                         [](const auto& screen) { return std::string(screen.param.name); });

TEST_P(Widest, ATapWhereTheMoveButtonMeetsAnotherNameDoesWhatIsDrawnThere) {
    player.tap("cangwu");
    player.seconds(0.5f);
    const auto& plate = player.find("MoveButton/plate").get<engine::WorldSprite>();
    for (const engine::Object city : player.find("cityFatherNode").children()) {
        const engine::Object label = city.tryFind("Canvas/cityName");
        if (!label || city.name() == "cangwu")
            continue;
        const auto& name = label.get<engine::WorldLabel>();
        const engine::Rect shared = name.bounds().intersection(plate.bounds());
        // Overlaps no wider or higher than 0.2 are just the rim of a plate, so there is no clear
        // place to tap.
        if (shared.width <= 0.2f || shared.height <= 0.2f)
            continue;
        SCOPED_TRACE(city.name());
        // The player sees the button there, and its tap sets out for Cangwu.
        EXPECT_TRUE(engine::drawnOver(plate, name));
        // Taps the middle of the shared area, where name and button both lie, so the order of
        // drawing has to match the one of input.
        player.clickAt(engine::Camera::main()->worldToScreen(shared.centre()));
        EXPECT_TRUE(game().canMove && game().playerTargetCity == "cangwu") << game().playerTargetCity;
        // One meeting is enough, and the tap has already started a journey, so further names would
        // no longer be met in the same state.
        return;
    }
    // Reached when the button met no other name. That may happen on the desktop but not on the
    // phone, where it would leave the test empty.
    EXPECT_NE(GetParam().platform, engine::Platform::Android) << "The button meets no other name.";
}

/// The phone in English at its usual view, where each name is two lines that hang below the city's picture.
class NameTaps : public InGameTest {
protected:
    NameTaps() : InGameTest({.language = "EN", .size = {2400, 1080}, .platform = engine::Platform::Android}, "puan") {}
};

TEST_F(NameTaps, ReachTheCityWhoseNameIsTappedToItsCorners) {
    // Nanhai's name hangs over the ground of Chaozhou and Jiaying; Guilin's and Cangwu's over nothing else.
    for (const char* cityName : {"nanhai", "guilin", "cangwu"})
        for (const engine::Vec2 corner : {engine::Vec2{0.1f, 0.1f}, {0.9f, 0.1f}, {0.5f, 0.1f}, {0.1f, 0.9f}}) {
            SCOPED_TRACE(fmt::format("{} at {} {}", cityName, corner.x, corner.y));
            play::restartGameScene(player); // No button stands yet, and the tap places one.
            // Forgets the button of the previous round, so that the failure message names the city
            // that this tap reached.
            session().map.cityHaveMoveButton = {};
            // Measured after the restart, because the labels belong to the new scene.
            const engine::Rect name = player.find(fmt::format("cityFatherNode/{}/Canvas/cityName", cityName))
                                          .get<engine::WorldLabel>()
                                          .bounds();
            engine::Camera& camera = *engine::Camera::main();
            // Centres the name on the screen, well away from the edges and the interface there.
            camera.object().setPosition({name.centre().x, name.centre().y, camera.object().position().z});
            player.seconds(0.3f);
            // The fractions keep a tenth of the name's size away from its edge: 0.1, 0.1 is just
            // inside the lower left corner.
            player.clickAt(camera.worldToScreen({name.x + name.width * corner.x, name.y + name.height * corner.y}));
            EXPECT_TRUE(player.isShown(fmt::format("cityFatherNode/{}/Canvas/MoveButton", cityName)))
                << "the tap went to "
                << (session().map.cityHaveMoveButton ? session().map.cityHaveMoveButton.name() : "nothing");
        }
}

bool onScreen(const engine::Rect& pixels) {
    const engine::Vec2 screen = engine::screen::size();
    // The edges count as inside, so a plate that ends exactly at the screen's width still passes.
    return pixels.x >= 0 && pixels.y >= 0 && pixels.x + pixels.width <= screen.x &&
           pixels.y + pixels.height <= screen.y;
}

/// Whether the player sees the whole button, with nothing of the HUD or a window over any of it.
testing::AssertionResult inReach(engine::Object button) {
    const engine::WorldView view = engine::Camera::main()->view();
    const engine::Rect plate = view.toScreen(button["plate"].get<engine::WorldSprite>().bounds());
    if (!onScreen(plate))
        return testing::AssertionFailure() << "the button stands at " << plate.x << ", " << plate.y;
    // Samples the plate on a grid of 4 pixels that begins one pixel inside, so a neighbour
    // touching the rim does not count. The first part found on top is named in the message.
    for (float x = plate.x + 1; x < plate.x + plate.width; x += 4)
        for (float y = plate.y + 1; y < plate.y + plate.height; y += 4)
            if (const engine::Object cover = engine::topmostAt({x, y}))
                return testing::AssertionFailure() << "the button is under " << play::exactPath(cover);
    return testing::AssertionSuccess();
}

/// Every city in sight is tapped from many views of the map, on desktop screens and a phone's.
class ButtonReach : public InGameTest, public testing::WithParamInterface<Screen> {
protected:
    ButtonReach()
        : InGameTest({.language = GetParam().language, .size = GetParam().size, .platform = GetParam().platform}) {
        // A city can refuse a journey for want of a prop, as the island does without `Muchuan`,
        // and that would spoil the taps here.
        game().TeamPropList = {"Shuihu", "Zhanmao", "Muchuan"};
        // Each journey only sets out, and the next tap turns it.
        player.click("PauseButton");
        player.seconds(0.2f);
    }

    static engine::Camera& camera() { return *engine::Camera::main(); }

    /// A pixel where the player sees the city and can tap it: its middle if that is free.
    static std::optional<engine::Vec2> whereToTap(engine::Object city) {
        // The collider's corners need not be in any order, so the smallest and largest of each
        // coordinate give its extent.
        const std::vector corners = city.get<engine::Collider>().worldShape().corners;
        const auto [low, high] = std::ranges::minmax(corners, {}, [](engine::Vec2 corner) { return corner.x; });
        const auto [bottom, top] = std::ranges::minmax(corners, {}, [](engine::Vec2 corner) { return corner.y; });
        // Tries nine spots, the middle first, and takes the first that is on the screen with no
        // interface over it. With none left the city is skipped in this view.
        for (const float across : {0.5f, 0.15f, 0.85f})
            for (const float up : {0.5f, 0.15f, 0.85f}) {
                const engine::Vec2 pixel =
                    camera().worldToScreen({std::lerp(low.x, high.x, across), std::lerp(bottom.y, top.y, up)});
                // A rectangle without size turns the test for a plate into one for a single pixel.
                if (onScreen({pixel.x, pixel.y, 0, 0}) && !engine::topmostAt(pixel))
                    return pixel;
            }
        return std::nullopt;
    }

    struct View {
        float size;
        engine::Vec2 centre;
    };

    /// The caravan's, then near, usual, far and furthest, each from the middle and from the map's edges and corners.
    std::vector<View> views() {
        // The present view is stored before the loop changes the camera, so it stays the caravan's
        // own.
        std::vector<View> views{{camera().size(), camera().object().position().xy()}};
        // The sizes are worked out once, before the first `setSize`, so `camera().size()` means
        // the usual zoom in both places. Four sizes with nine places each and the first view make
        // 37.
        for (const float size : {10.0f, camera().size(), camera().size() * 1.5f, 32.0f}) {
            camera().setSize(size);
            player.frames(); // The bounds follow the zoom.
            for (const float across : {-1.0f, 0.0f, 1.0f})
                for (const float up : {-1.0f, 0.0f, 1.0f})
                    views.push_back({size, {across * session().map.cameraMaxX, up * session().map.cameraMaxY}});
        }
        return views;
    }

    void look(const View& view) {
        // The size goes first, as it decides how far the camera may move, and the frame lets the
        // map's limits act on the position.
        camera().setSize(view.size);
        camera().object().setPosition({view.centre.x, view.centre.y, camera().object().position().z});
        player.frames();
    }
};

INSTANTIATE_TEST_SUITE_P(, ButtonReach,
                         testing::Values(Screen{"Desktop", {1280, 720}, engine::Platform::Linux, "EN"},
                                         Screen{"SquareDesktop", {1024, 768}, engine::Platform::Linux, "CN"},
                                         Screen{"Phone", {2400, 1080}, engine::Platform::Android, "EN"}),
                         [](const auto& screen) { return std::string(screen.param.name); });

TEST_P(ButtonReach, TheMoveButtonOfATappedCityStandsInReachAndStartsTheJourney) {
    int taps = 0;
    std::vector<std::string> outOfReach;
    for (const View& view : views()) {
        look(view);
        for (const engine::Object city : player.find("cityFatherNode").children()) {
            // The node also has children that are not tagged as cities, and these have no tap to
            // test.
            const auto pixel = city.tag() == "city" ? whereToTap(city) : std::nullopt;
            if (!pixel || city.name() == game().playerInCity)
                continue;
            const std::string seen = fmt::format("{} seen from {:.0f}, {:.0f} at size {}", city.name(), view.centre.x,
                                                 view.centre.y, view.size);
            player.clickAt(*pixel);
            player.seconds(0.3f);
            ++taps;
            const engine::Object button = city.tryFind("Canvas/MoveButton");
            // A missing button is treated like one out of reach, and the message of `reach` says
            // which it was.
            if (const auto reach = button ? inReach(button) : testing::AssertionFailure() << "no button"; reach) {
                player.tap(button);
            } else {
                outOfReach.push_back(seen + ": " + reach.message());
                player.clickAt(*pixel); // A second tap on the city sets out as well.
            }
            // Holds for both branches: the button and the second tap on the city each have to set
            // out for it.
            EXPECT_TRUE(game().canMove && game().playerTargetCity == city.name()) << seen;
            look(view); // The map may have moved to show the button.
        }
    }
    // The places are gathered over the views, so a failure gives the whole picture along with the
    // number of taps tried.
    EXPECT_THAT(outOfReach, testing::IsEmpty()) << "of " << taps << " taps";
}

TEST_P(ButtonReach, ATapOnACityUnderAnotherCitysButtonReachesItOrIsRefused) {
    const auto area = [](engine::Object object) {
        // Takes the box around the collider, which is the area that a tap can hit, and not the
        // picture.
        return engine::rectHolding(object.get<engine::Collider>().worldShape().corners);
    };
    const std::vector cities = player.find("cityFatherNode").children();
    int underButtons = 0;
    for (const View& view : views()) {
        look(view);
        for (const engine::Object city : cities) {
            const auto pixel = city.tag() == "city" ? whereToTap(city) : std::nullopt;
            if (!pixel || city.name() == game().playerInCity)
                continue;
            player.clickAt(*pixel);
            player.seconds(0.3f);
            const engine::Object button = city.tryFind("Canvas/MoveButton");
            // Finds the first other city whose tap area overlaps that of the button. The caravan's
            // own city is left out, and without a button nothing matches.
            const auto under = std::ranges::find_if(cities, [&](engine::Object other) {
                return button && other != city && other.tag() == "city" && other.name() != game().playerInCity &&
                       !area(button).intersection(area(other)).empty();
            });
            if (under != cities.end()) {
                SCOPED_TRACE(fmt::format("{} under the button of {} seen from {:.0f}, {:.0f} at size {}", under->name(),
                                         city.name(), view.centre.x, view.centre.y, view.size));
                ++underButtons;
                try {
                    // The tap throws when something else lies over the city. Both outcomes are
                    // accepted: the city gets its button or the journey, or the refusal names the
                    // button that covers it.
                    player.tap(*under);
                    EXPECT_TRUE(session().map.cityHaveMoveButton == *under || game().playerTargetCity == under->name())
                        << "the caravan is bound for " << game().playerTargetCity;
                } catch (const play::Failure& refusal) {
                    EXPECT_THAT(refusal.what(), HasSubstr(city.name() + "/Canvas/MoveButton"));
                }
            }
            look(view);
        }
    }
    // At least one city must have been under a button, or the loop would have checked nothing.
    EXPECT_GT(underButtons, 0);
}

class SmallView : public View {
protected:
    SmallView() : View({.size = {1280, 720}}) {}
};

TEST_F(SmallView, LeavesTheRunningCaravanToBringAButtonIntoSight) {
    player.click("NormalSpeed");
    player.seconds(0.2f);
    // Confirmed first, so that the later false is a change made by the tap.
    EXPECT_TRUE(session().map.followPlayer);
    // Just under the header, where no side of it is in sight.
    player.tap("yizhou");
    player.seconds(0.3f);
    EXPECT_FALSE(session().map.followPlayer);
    player.tap("yizhou/Canvas/MoveButton");
    EXPECT_EQ(game().playerTargetCity, "yizhou");
}

TEST_F(SmallView, LetsADragTakeOverFromTheGlideAtOnce) {
    const auto dragged = [&] {
        // Returns the way the camera goes in one drag of 300 pixels and half a second of rest, so
        // both runs are measured alike.
        const Vec3 from = camera().object().position();
        player.dragAt({640, 360}, {340, 360});
        player.seconds(0.5f);
        return camera().object().position() - from;
    };
    const Vec3 start = camera().object().position();
    const float alone = dragged().x;
    // Puts the camera back, so that the second drag starts from the same place with just the glide
    // added.
    camera().object().setPosition(start);
    player.frames(2);
    player.tap("yizhou"); // The map glides to show its button.
    // If the glide ran on beneath the drag, its way would be added and the two distances would
    // differ by more than one unit.
    EXPECT_NEAR(dragged().x, alone, 1);
}

TEST_F(SmallView, GlidesOnForTheNewSizeWhenTheMapZoomsDuringTheGlide) {
    player.hoverAt({640, 360});
    player.tap("yizhou"); // The map glides to show its button.
    // The wheel turns straight after the tap, while the map is still moving. The place aimed for
    // depends on the size, so it has to be found anew.
    player.wheel(1);
    player.seconds(0.5f);
    const engine::Object button = player.find("yizhou/Canvas/MoveButton");
    EXPECT_TRUE(inReach(button));
    player.tap(button);
    EXPECT_EQ(game().playerTargetCity, "yizhou");
}

TEST_F(SmallView, KeepsTheButtonOfACityPickedOnAQuerysMapClearOfTheMenuThatComesBack) {
    dataToolClass::changePlayerGoodsData("daogu", 4, 500);
    player.click("PauseButton"); // The camera would follow the caravan once it sets out.
    player.hoverAt({640, 360});
    // Each city lies where the menu bar comes back as the map is left: the first where its button stands at once, the
    // second where the map glides.
    for (const auto& [cityName, zoomedOut, fromTop] : {std::tuple{"kunzhou", 30, false}, {"liangzhou", 0, true}}) {
        SCOPED_TRACE(cityName);
        player.click("goodButton");
        player.click("goodMenuLine/Button");
        // The map may already be showing after the click on the line, and then the button for it
        // is not pressed.
        if (!player.isShown("emptyWindow"))
            player.click("mapButton");
        player.seconds(0.3f); // Cities can be picked once the map has settled.
        for (int notch = 0; notch < zoomedOut; ++notch)
            player.wheel(-1);
        // Sets the view after the zoom because the upper limit of the camera depends on it.
        camera().object().setPosition({0, fromTop ? session().map.cameraMaxY : 0, camera().object().position().z});
        player.frames(2);
        // The lit copy of the city is tapped, while the button appears under the city's own node
        // once the map is left.
        player.tap(fmt::format("copyFatherNode/{}", cityName));
        player.seconds(0.5f);
        const engine::Object button = player.find(fmt::format("cityFatherNode/{}/Canvas/MoveButton", cityName));
        EXPECT_TRUE(inReach(button));
        player.tap(button);
        EXPECT_EQ(game().playerTargetCity, cityName);
        // Zooms back in by the same number of notches before the second city is tried from the
        // usual view.
        for (int notch = 0; notch < zoomedOut; ++notch)
            player.wheel(1);
    }
}

} // namespace

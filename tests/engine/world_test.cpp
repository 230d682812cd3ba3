#include "engine/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/input.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/platform/sdl.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/paint.h"
#include "engine/render/software_painter.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "engine/test_assets.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout.h"
#include "engine/world/collider.h"
#include "engine/world/frame_animation.h"
#include "engine/world/world_sprite.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what it is told.
struct Witness : Attachment {
    std::vector<std::string> heard;

    void onContactStart(Object other) override { heard.push_back("+" + other.name()); }
    void onContactEnd(Object other) override { heard.push_back("-" + other.name()); }
    void onFocus(bool focused) override { heard.emplace_back(focused ? "focus" : "away"); }
    std::unique_ptr<Attachment> copy() const override { return std::make_unique<Witness>(); }
};

/// A screen of 200 by 100 pixels that shows 20 by 10 world units.
class World : public WithOwnAssets {
protected:
    World() {
        for (const char* name : {"a", "b", "c"})
            addSprite(
                name, 40, [](int, int) { return 0xFFFF0000; }, "0 0 0 0 0 0.25 0");
    }

    static Object place(const std::string& name, Vec2 at, Object parent = sceneRoot()) {
        const Object object = Object::create(name, parent);
        object.setPosition({at.x, at.y, 0});
        return object;
    }

    static WorldSprite& stand(const std::string& sprite, Sorting sorting = {}, Object parent = sceneRoot()) {
        auto& picture = place(sprite, {}, parent).add<WorldSprite>(Sprite(sprite));
        picture.setSorting(sorting);
        return picture;
    }

    void step(int count = 1) {
        while (count-- > 0)
            application.step();
    }

    std::vector<SpriteDraw> spritesDrawn() {
        std::vector<SpriteDraw> sprites;
        for (const DrawCommand& command : application.frame().commands()) {
            if (const auto* draw = std::get_if<SpriteDraw>(&command))
                sprites.push_back(*draw);
        }
        return sprites;
    }

    std::string namesDrawn() {
        std::string names;
        for (const SpriteDraw& draw : spritesDrawn())
            names += draw.sprite.name();
        return names;
    }

    Application application{Application::Headless{{200, 100}}};
    Camera& camera = place("camera", {}).add<Camera>();
};

TEST_F(World, TheCameraDriftsAndConvertsBetweenScreenAndWorld) {
    camera.setVelocity({6, 0});
    step(30);
    EXPECT_NEAR(camera.screenToWorld({200, 100}).x, 13, 0.001);
    EXPECT_NEAR(camera.screenToWorld({200, 100}).y, 5, 0.001);
    EXPECT_NEAR(camera.worldToViewport({-2, 0}).x, 0.25, 0.001);
}

TEST_F(World, ThingsAreDrawnByLayerThenOrderAndAGroupLiftsItsMembers) {
    const Object group = place("group", {});
    stand("a", Sorting("cityNode", 2), group);
    stand("b", Sorting("cityNode", 1), group);
    stand("c", Sorting("backdrop", -5));
    EXPECT_EQ(namesDrawn(), "bac");

    const Object copy = group.copyTo(sceneRoot());
    copy.add<SortingGroup>().setSorting(Sorting("playerNode"));
    EXPECT_EQ(namesDrawn(), "bacba");
    group.hide();
    copy["b"].destroy();
    step();
    EXPECT_EQ(namesDrawn(), "ca");
    EXPECT_THROW(Sorting("nowhere"), std::invalid_argument);
}

TEST_F(World, ASpriteStandsAndMirrorsOnItsPivot) {
    const Object object = stand("a").object();
    EXPECT_EQ(spritesDrawn().at(0).area, (Rect{97.5f, 50, 10, 10}));
    object.setScale({-2, 1, 1});
    EXPECT_EQ(spritesDrawn().at(0).area, (Rect{85, 50, 20, 10}));
    EXPECT_TRUE(spritesDrawn().at(0).flipX);
}

TEST_F(World, OnlySceneryInViewIsDrawnWhereItStandsNow) {
    const Object layer = place("scenery", {});
    auto& scenery = layer.add<Scenery>();
    scenery.add(Sprite("a"), {-10.5f, 0});
    scenery.add(Sprite("b"), {30, 0});
    EXPECT_EQ(namesDrawn(), "a");
    camera.object().setPosition({25, 0, 0});
    EXPECT_EQ(namesDrawn(), "b");
    // A picture draws the pieces that the last one drew only while the camera, the scenery and its pieces stay.
    layer.setPosition({36, 0, 0});
    EXPECT_EQ(namesDrawn(), "a");
    scenery.add(Sprite("c"), {-11, 0});
    EXPECT_EQ(namesDrawn(), "ac");
}

// A picture within a box stands where the box's layout puts it, which the interface works out as it draws; so a frame
// whose handlers change a layout draws the world where that layout puts it.
TEST_F(World, APictureWithinABoxIsDrawnWhereItsBoxIsLaidOutNow) {
    Box& canvas = place("canvas", {}).add<Box>(Layout{.pivot = {0, 0}}, true);
    stand("a", {}, canvas.object());
    const auto drawnAfresh = [] {
        DrawList interface;
        drawInterface(interface);
        DrawList list;
        drawWorld(list);
        list.append(interface);
        return list;
    };
    // The frame first: drawing afresh lays out what is pending.
    const auto drawnAsFresh = [&] {
        const DrawList frame = application.frame();
        return frame == drawnAfresh();
    };
    step();
    EXPECT_TRUE(drawnAsFresh());
    // As a handler of the frame would, once its input has been dispatched.
    canvas.editLayout().pivot = {0.005f, 0.005f};
    EXPECT_TRUE(drawnAsFresh());
    step();
    EXPECT_TRUE(drawnAsFresh()) << "a frame later";
}

TEST_F(World, ParametersChooseWhatIsAnimated) {
    auto& animation = stand("c").object().add<FrameAnimation>();
    animation.addState({"walk", {Sprite("a"), Sprite("b")}, 10, {{"direction", 1}}});
    animation.addState({"stand", {Sprite("c")}});
    std::string seen = namesDrawn();
    for (int frame = 0; frame < 3; ++frame, step(6)) {
        animation.setParameter("direction", 1);
        seen += namesDrawn();
    }
    animation.setParameter("direction", 0);
    EXPECT_EQ(seen + namesDrawn(), "cabac");
}

TEST_F(World, ATapFindsEveryActiveColliderAtThePointNearestFirst) {
    const Object bay = place("bay", {10, 10});
    bay.add<Collider>(Collider::polygon({{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}}));
    const Object city = place("city", {11, 11});
    city.add<Collider>(Collider::circle(1));
    city.setScale(2);

    EXPECT_THAT(collidersAt({12.5f, 11}), ElementsAre(city, bay));
    EXPECT_THAT(collidersAt({14, 14}), IsEmpty());
    city.hide();
    EXPECT_THAT(collidersAt({12.5f, 11}), ElementsAre(bay));
}

TEST_F(World, ASensorMovedByHandReportsEachContactOnceAndEndsBeforeStarts) {
    place("lake", {0, 0}).add<Collider>(Collider::box({4, 4}));
    const Object river = place("river", {6, 0});
    river.add<Collider>(Collider::box({0.1f, 20}));
    const Object foot = place("foot", {-9, 0});
    foot.add<Collider>(Collider::box({1, 0.1f}), true);
    const auto& walker = foot.add<Witness>();
    const auto& water = river.add<Witness>();

    for (const float x : {-9.0f, -1.0f, 1.0f, 6.0f}) {
        foot.setPosition({x, 0, 0});
        step(2);
    }
    river.hide();
    step();
    EXPECT_THAT(walker.heard, ElementsAre("+lake", "-lake", "+river", "-river"));
    EXPECT_THAT(water.heard, ElementsAre("+foot"));
}

TEST_F(World, ASensorReachesWhatItsParentsTurnAndScale) {
    // A pier of 20 by 0.4 units that runs from corner to corner through the middle of the island.
    const Object island = place("island", {0, 0});
    island.setRotation(45);
    const Object pier = place("pier", {0, 0}, island);
    pier.setScale(2);
    pier.add<Collider>(Collider::box({10, 0.2f}));
    const Object boat = place("boat", {0, 20});
    boat.add<Collider>(Collider::circle(0.5f), true);
    auto& sailor = boat.add<Witness>();

    struct Mooring {
        Vec2 at;
        bool touches;
    };
    // Far above the pier as it would lie unturned, beside it, off its end, and just short of its side.
    for (const Mooring mooring :
         {Mooring{{6, 6.8f}, true}, Mooring{{9, 9}, false}, Mooring{{-6.5f, -5.9f}, true}, Mooring{{5, 6.1f}, false}}) {
        boat.setPosition({0, 20, 0});
        step();
        sailor.heard.clear();
        boat.setPosition({mooring.at.x, mooring.at.y, 0});
        step();
        EXPECT_EQ(sailor.heard == std::vector<std::string>{"+pier"}, mooring.touches)
            << mooring.at.x << ", " << mooring.at.y;
    }
}

TEST_F(World, TheLoopLogsAFailingCallbackAndGoesOn) {
    const auto& witness = place("witness", {}).add<Witness>();
    callNextStep([] { throw std::runtime_error("broken"); });
    input::post(input::FocusChange{false});
    after(0.05f, requestQuit);
    application.run();
    EXPECT_THAT(loggedLines(LogLevel::error), ElementsAre("broken"));
    EXPECT_THAT(witness.heard, ElementsAre("away"));
}

TEST_F(World, AScreenshotNeedsNoDisplay) {
    stand("a");
    application.saveScreenshot(folder / "shot.png");
    const Bitmap shot = Bitmap::load(folder / "shot.png");
    ASSERT_EQ(shot.extent(), (Vec2{200, 100}));
    EXPECT_EQ(shot.row(45)[100], 0xFFFF0000);
    EXPECT_THROW(application.saveScreenshot(folder / "no/such/shot.png"), std::runtime_error);
}

using Windowed = WithOwnAssets;

/// The dummy display has only SDL's software renderer.
TEST_F(Windowed, OnlyFramesThatDifferAreDrawnAndAZoomOnceMoreWhenItHoldsStill) {
    addSprite("a", 40, [](int, int) { return 0xFFFF0000; });
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Application application("test");
    const auto framesDrawnDuring = [&](const std::function<void()>& change) {
        const std::uint64_t before = application.framesDrawn();
        after(0.05f, change);
        after(0.25f, requestQuit);
        cancelQuit();
        application.run();
        return application.framesDrawn() - before;
    };
    Camera& camera = Object::create("camera", sceneRoot()).add<Camera>();
    Object::create("a", sceneRoot()).add<WorldSprite>(Sprite("a"));
    EXPECT_GE(framesDrawnDuring([] {}), 1u);
    EXPECT_EQ(framesDrawnDuring([] { Object::create("unseen", sceneRoot()); }), 0u);
    EXPECT_EQ(framesDrawnDuring([&] { camera.setBackground(Color::hex(0xFF0000)); }), 1u);

    // A zoom stretches what it cannot take from what was scaled before, until the camera keeps its size.
    EXPECT_EQ(framesDrawnDuring([&] { camera.setSize(camera.size() * 0.7f); }), 2u);
    EXPECT_EQ(framesDrawnDuring([&] { camera.object().setPosition({0.3f, 0, 0}); }), 1u);
}

/// However little of it a frame paints, the window shows the whole picture, as a screenshot would have it.
TEST_F(Windowed, TheWindowShowsTheWholePictureHoweverLittleOfItAFramePaints) {
    addSprite("a", 40, [](int x, int y) { return y < 10 ? 0xFFFF0000 : x < 20 ? 0xFF00FF00 : 0xFF0000FF; });
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Application application("test");
    const auto runFor = [&](float seconds) {
        after(seconds, requestQuit);
        cancelQuit();
        application.run();
    };
    Camera& camera = Object::create("camera", sceneRoot()).add<Camera>();
    const Object walker = Object::create("a", sceneRoot());
    walker.add<WorldSprite>(Sprite("a"));
    const auto shown = [&](const std::string& what) {
        SoftwarePainter whole;
        paint(application.frame(), screen::resolution(), whole);
        SDL_Surface* surface = SDL_GetWindowSurface(SDL_RenderGetWindow(Window::current()->renderer()));
        ASSERT_EQ((Vec2{static_cast<float>(surface->w), static_cast<float>(surface->h)}), whole.canvas().extent())
            << what;
        ASSERT_EQ(surface->format->format, SDL_PIXELFORMAT_RGB888);
        std::ptrdiff_t differing = 0;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row =
                reinterpret_cast<const Pixel*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < surface->w; ++x)
                differing += (row[x] & 0xFFFFFF) != (whole.canvas().row(y)[x] & 0xFFFFFF) ? 1 : 0;
        }
        EXPECT_EQ(differing, 0) << what;
    };
    runFor(0.1f);
    shown("the first frame");
    walker.setPosition({camera.size() * 0.3f, camera.size() * 0.2f, 0});
    runFor(0.1f);
    shown("a sprite moved");
    screen::setResolution({300, 200}, false);
    runFor(0.1f);
    shown("a resized window");
    walker.setPosition({0.31f, -0.27f, 0});
    runFor(0.1f);
    shown("a sprite moved a little");
}

/// Calls back at each step of the scene that holds it.
struct EachStep : Attachment {
    std::function<void()> call;

    explicit EachStep(std::function<void()> callback) : call(std::move(callback)) {}
    void onFrame() override { call(); }
    std::unique_ptr<Attachment> copy() const override { return std::make_unique<EachStep>(call); }
};

/// The real frame loop in a window, painted in software on the dummy display, or by the graphics-card painter on
/// OpenGL in software.
class StartingScene : public WithOwnAssets, public testing::WithParamInterface<bool> {
protected:
    StartingScene() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_VIDEODRIVER", onGpu ? "offscreen" : "dummy", 1);
        if (onGpu) {
            setenv("SDL_RENDER_DRIVER", "opengl", 1);
            // Kept loaded, as `OffscreenGpu` does, since the leak check takes what it frees at the end for a leak.
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GL_LoadLibrary(nullptr) != 0)
                sdl::fail("no OpenGL without a display");
        }
        addSprite("last", 40, [](int, int) { return red; });
        // About as large as the title's background, which takes a good many frames to read.
        addSprite("next", 2400, [](int x, int y) { return 0xFF000040 | (x / 10) << 16 | (y / 10) << 8; });
    }

    /// The middle of the picture on the window, where it can be read back.
    std::optional<Pixel> middleOfTheWindow() const {
        if (onGpu)
            return std::nullopt;
        SDL_Surface* surface = SDL_GetWindowSurface(SDL_RenderGetWindow(Window::current()->renderer()));
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                         surface->h / 2 * surface->pitch);
        return row[surface->w / 2] | 0xFF000000;
    }

    static constexpr Pixel red = 0xFFFF0000;
    const bool onGpu = GetParam();
};

TEST_P(StartingScene, IsHeldOffTheWindowUntilItsPicturesAreReadWithoutWaitingAndTakesNoClickOnTheLastPicture) {
    Application application("test");
    Object::create("camera", sceneRoot()).add<Camera>();
    Object::create("last", sceneRoot()).add<WorldSprite>(Sprite("last"));
    after(0.1f, requestQuit);
    application.run();
    cancelQuit();
    const std::uint64_t lastFrames = application.framesDrawn();

    struct Step {
        Ticks at;
        bool held;
        std::optional<Pixel> middle;
    };
    std::vector<Step> steps;
    bool pressed = false;
    const auto scene = [&](Object root) {
        Object::create("camera", root).add<Camera>().setSize(1200);
        Object::create("next", root).add<WorldSprite>(Sprite("next"));
        const Object canvas = Object::create("canvas", root);
        canvas.add<Box>(Layout{}, true);
        const Object button = Object::create("button", canvas);
        Box& box = button.add<Box>();
        box.setAnchorMin({0, 0});
        box.setAnchorMax({1, 1});
        button.add<Button>().clicked.set([&] { pressed = true; });
        Object::create("watch", root).add<EachStep>([&] {
            steps.push_back({steadyTicks(), application.framesDrawn() == lastFrames, middleOfTheWindow()});
            // A click on the middle of the window, pressed in one step and released in the next.
            if (steps.size() <= 2)
                input::post(input::MouseButtonChange{input::MouseButton::left, steps.size() == 1, screen::size() / 2});
            if (std::ranges::count(steps, false, &Step::held) == 10 || steps.size() == 600)
                requestQuit();
        });
    };
    setSceneSource({.scene = [&](std::string_view) { return std::vector<SceneSource::Step>{scene}; }});
    loadScene("next");
    application.run();

    // The press and the release were taken in while the window still showed the last picture.
    ASSERT_GE(steps.size(), 3u);
    ASSERT_TRUE(steps[2].held);
    EXPECT_FALSE(pressed);
    const auto shown = std::ranges::find(steps, false, &Step::held);
    ASSERT_NE(shown, steps.end());
    if (!onGpu) {
        EXPECT_EQ(steps[0].middle, red);
        EXPECT_NE(shown->middle, red);
        EXPECT_NE(shown->middle, 0xFF000000) << "shown before its picture was read";
    }
    // The loop went on at its pace while the picture was read.
    Ticks longestTurn = 0;
    for (auto step = steps.begin() + 1; step != shown; ++step)
        longestTurn = std::max(longestTurn, step->at - (step - 1)->at);
    EXPECT_LT(2 * longestTurn, shown->at - steps[0].at);
}

TEST_P(StartingScene, TheFirstSceneOfTheProgramIsReadOnceAndWithoutHoldingUpTheLoop) {
    Application application("test");
    Object::create("camera", sceneRoot()).add<Camera>().setSize(1200);
    Object::create("next", sceneRoot()).add<WorldSprite>(Sprite("next"));
    std::vector<Ticks> turns;
    std::optional<Pixel> firstShown;
    Object::create("watch", sceneRoot()).add<EachStep>([&] {
        turns.push_back(steadyTicks());
        if (!firstShown && application.showsTheScene() && application.framesDrawn() > 1)
            firstShown = middleOfTheWindow().value_or(0);
        if (firstShown || turns.size() == 600)
            requestQuit();
    });
    application.run();

    ASSERT_TRUE(firstShown) << "never shown";
    if (!onGpu) {
        EXPECT_NE(firstShown, 0xFF000000) << "shown before its picture was read";
    }
    // Neither waited for on the frame thread while the window is still empty, nor read a second time for its first
    // frame: no turn of the loop comes near the time that reading takes.
    Ticks longestTurn = 0;
    for (std::size_t turn = 1; turn < turns.size(); ++turn)
        longestTurn = std::max(longestTurn, turns[turn] - turns[turn - 1]);
    EXPECT_LT(2 * longestTurn, turns.back() - turns.front());
}

INSTANTIATE_TEST_SUITE_P(Painters, StartingScene, testing::Bool(),
                         [](const auto& painter) { return painter.param ? "onGpu" : "inSoftware"; });

} // namespace
} // namespace engine

/*
 * Runs the interface in a headless application: a test builds a canvas from markup, acts on its
 * objects, and reads back boxes, texts or what lies topmost at a point. Fades, clicks and
 * placement advance with the application's steps, so tests call steps between an action and what
 * they expect of it. Coordinates count from the bottom left of the screen.
 */
#include "engine/application.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/inspect.h"
#include "engine/ui/interface.h"
#include "engine/ui/layouts.h"
#include "engine/ui/widgets.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;

class Interface : public testing::Test {
protected:
    Interface() { useLayouts({"kit"}); }
    // Fails any test that logged an error on its way, even if its own expectations held.
    void TearDown() override { EXPECT_EQ(loggedErrorCount(), 0); }

    static Object canvas(const std::string& elements) {
        return buildLayout("<canvas name='canvas'>" + elements + "</canvas>", sceneRoot());
    }

    void steps(int count) {
        for (int i = 0; i < count; ++i)
            application.step();
    }

    void clickAt(Vec2 pixel) {
        // Press and release are each followed by a step, so that the interface handles them one
        // after the other as it would a real click.
        for (const bool down : {true, false}) {
            input::post(input::MouseButtonChange{input::MouseButton::left, down, pixel});
            steps(1);
        }
    }

    // As a member it is built before the constructor's body, so the application is there when the
    // layouts are set.
    Application application{Application::Headless{}};
};

TEST_F(Interface, ARedrawNeitherReplaysTheOpeningNorComesToTheFront) {
    const Object root = canvas("<window name='a' back='false' close='false'><text name='Text'/></window>"
                               "<overlay name='b'/>");
    const auto opacity = [&] { return placedBox(root["a/Text"])->opacity; };
    root["b"].show();
    root["a"].show();
    EXPECT_LT(opacity(), 1);
    steps(15);
    EXPECT_EQ(layerOf(topmostAt({5, 5})), root["a"]);

    // Hiding and showing again with no step between is what a redraw does. Window b is shown last
    // here, yet a must stay in front and fully opaque.
    for (const char* name : {"a", "b"}) {
        root[name].hide();
        root[name].show();
    }
    EXPECT_EQ(opacity(), 1);
    EXPECT_EQ(layerOf(topmostAt({5, 5})), root["a"]);

    root["a"].hide();
    // One step spent hidden makes the next showing a true opening, which fades in again.
    steps(1);
    root["a"].show();
    EXPECT_LT(opacity(), 1);
}

TEST_F(Interface, AScrimCoversEveryShapeOfScreenUnderAScaledRoot) {
    const Object root = canvas("<stack name='root' anchor='fill' scale='0.75'><overlay name='window'/></stack>");
    root["root/window"].show();
    // The shapes are narrower than, equal to and wider than 16:9. The corners are tested because a
    // panel that only filled its parent, scaled to 0.75, would fall short there.
    for (const screen::Resolution size : {screen::Resolution{1280, 1024}, {1280, 720}, {2520, 1080}}) {
        screen::setResolution(size, false);
        for (const Vec2 corner : {Vec2{1, 1}, screen::size() - Vec2{1, 1}})
            EXPECT_EQ(topmostAt(corner), root["root/window/Panel"]) << size.width << 'x' << size.height;
    }
}

TEST_F(Interface, FindsTheTopmostThatReachesIntoAnArea) {
    const Object root = canvas("<button name='low' anchor='bottom-left' size='100 100'/>"
                               "<button name='high' anchor='bottom-left' x='50' size='100 100'/>");
    steps(1);
    const Rect high = *screenArea(root["high"]);
    const float top = high.y + high.height;
    EXPECT_EQ(topmostOver({0, 0, 20, 20}), root["low"]);
    // The band just below the upper edge reaches into both buttons, and the later one in the
    // canvas lies on top.
    EXPECT_EQ(topmostOver({0, top - 10, 300, 10}), root["high"]);
    // Beside them, and on their edge.
    EXPECT_FALSE(topmostOver({high.x + high.width, 0, 100, 100}));
    // An area that only touches the edge does not count as reaching in.
    EXPECT_FALSE(topmostOver({0, top, 300, 50}));
}

TEST_F(Interface, PositionsCountFromTheBottomLeftEvenBeforeAnythingIsShown) {
    const Object card =
        canvas("<stack name='card' hidden='true' anchor='top-left' margin='20' size='200 100'/>")["card"];
    // On a screen 1080 high, a margin of 20 puts the card's top left corner at 1080 - 20 = 1060.
    // The position is that corner, so at y 700 a card 100 high starts at 600.
    EXPECT_EQ(card.position(), (Vec3{20, 1060, 0}));
    card.setPosition({300, 700, 0});
    card.show();
    EXPECT_EQ(screenArea(card), (Rect{300, 600, 200, 100}));
}

TEST_F(Interface, APressFollowsScaleAndRotationAndTheBareMapClearsTheSelection) {
    const Object bar = canvas("<stack name='bar' control='button' size='200 20' scale='2' rotation='90'/>")["bar"];
    // The handler destroys the very widget whose click is being handled, so the click must not
    // depend on the widget afterwards.
    bar.get<Button>().clicked.set([bar] { bar.destroy(); });
    // Scaled and turned about the centre, the bar is 40 wide and 400 high. A point 90 to the side
    // would be inside only if the rotation were ignored, while 190 above is inside only with both
    // applied.
    EXPECT_FALSE(isOverInterface({960 + 90, 540}));

    clickAt({960, 540 + 190});
    EXPECT_FALSE(bar);
    EXPECT_TRUE(isWidgetSelected()) << "the click that destroys a widget must not reach the map";
    clickAt({10, 10});
    EXPECT_FALSE(isWidgetSelected());
}

TEST_F(Interface, CaptionsFollowTheLanguageUntilCodeReplacesThem) {
    const Object root = canvas("<text name='kept' caption='key'/><text name='replaced' caption='key'/>");
    const auto textOf = [](Object object) { return object.get<Text>().text(); };
    std::string language = "CN";
    setTranslator([&](std::string_view key) { return language + ' ' + std::string(key); });
    EXPECT_EQ(textOf(root["kept"]), "CN key");
    root["replaced"].get<Text>().setText("42");

    language = "EN";
    // A copy made after the switch is translated at once, while captions already on the canvas
    // need relabel.
    EXPECT_EQ(textOf(root["kept"].instantiate(root)), "EN key");
    relabel();
    EXPECT_EQ(textOf(root["kept"]), "EN key");
    // Setting a text from code cuts the tie to its caption, so relabel must not overwrite it.
    EXPECT_EQ(textOf(root["replaced"]), "42");
}

TEST_F(Interface, ATextWrapsThenShrinksAndPushesItsNeighbourWhenItGrows) {
    const Object root =
        canvas("<column width='300' place='top left'><text name='free'/><text name='boxed' height='40'/></column>");
    const float top = root["boxed"].position().y;
    for (const char* name : {"free", "boxed"})
        root[name].get<Text>().setText("Tea is cheap where it is grown, and dear in the north");
    // The text without a height wraps and grows at full scale. As y counts from the bottom, its
    // neighbour being pushed down means a smaller y.
    EXPECT_LT(root["boxed"].position().y, top);
    EXPECT_EQ(root["free"].get<Text>().fitted().scale, 1);

    const FittedText boxed = root["boxed"].get<Text>().fitted();
    // With its height held at 40, the wrapped text has to shrink to fit.
    EXPECT_LT(boxed.scale, 1);
    EXPECT_LE(boxed.area.width, 300.1f);
}

TEST_F(Interface, ARebuiltListKeepsItsPlaceAndAShorterOneComesBackIntoView) {
    const Object root = canvas("<scroll name='list' size='400'/><stack name='row' hidden='true' height='100'/>");
    ScrollList& list = root["list"].get<ScrollList>();
    const auto rebuild = [&](int rows) {
        list.content().destroyChildren();
        for (int i = 0; i < rows; ++i)
            root["row"].instantiate(list.content());
        steps(1);
        application.frame();
    };
    rebuild(20);
    // Twenty rows of 100 in a view of 400 leave 900 within reach, and a rebuild of the same length
    // must keep it. Two rows fit entirely, so the offset has to fall back to 0.
    list.setOffset({0, 900});
    rebuild(20);
    EXPECT_EQ(list.offset().y, 900);
    rebuild(2);
    EXPECT_EQ(list.offset().y, 0);
}

} // namespace

/*
 * Tests the player that drives the game through simulated input, on small scenes built from
 * layouts. A shop window with a long list serves for clicks, sliders, fields and scrolling, and
 * bare objects with colliders stand for cities on a map. Buttons record what was pressed, and
 * watchers read the input in each frame as game code would, so the tests see the effect and not
 * just the call. Refusals matter as much as successes: the player must say why a control cannot be
 * used.
 */
#include "core/state/game_data.h"
#include "engine/platform/input.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/scene/tween.h"
#include "engine/ui/widgets.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "player/reach.h"
#include "stage.h"

#include <gtest/gtest-spi.h>

#include <fstream>

using namespace engine;
using namespace testing;

namespace {

// Turns a refusal into its message. If nothing is thrown the result is "no failure", so a check
// for a part of the message fails with a readable text. Other exceptions pass through and fail the
// test.
template <class Action>
std::string failureOf(Action action) {
    try {
        action();
    } catch (const play::Failure& failure) {
        return failure.what();
    }
    return "no failure";
}

/// Calls a function in every frame, as the game's components read their input.
class Watcher : public Attachment {
public:
    explicit Watcher(std::function<void()> watch) : watch_(std::move(watch)) {}
    void onFrame() override { watch_(); }
    // The copy gets its own function object, but variables captured by reference are shared with
    // the original.
    std::unique_ptr<Attachment> copy() const override { return std::make_unique<Watcher>(watch_); }

private:
    std::function<void()> watch_;
};

class Playing : public Stage {
protected:
    using Stage::Stage;

    /// A window with 30 rows "Good 0" to "Good 29", of which four are in view.
    void openShop() {
        std::string rows;
        for (int i = 0; i < 30; ++i)
            rows += fmt::format("<row name='row' height='70'><text name='good' text='Good {}'/>"
                                "<button name='buyButton' caption='Buy'/></row>",
                                i);
        put("<window name='shop' title='Shop' width='900'><scroll name='list' height='300'>" + rows + R"(</scroll>
               <slider name='amount' max='5000' whole='true'/> <input name='field'/> <dropdown name='sort'/>
               <button name='OKButton' caption='确 定'/> <button name='soldOut' caption='Gone' interactable='false'/>
             </window>)")
            .show();
        // Numbers the buttons in the order found. The number is copied into each handler as it is
        // made, so the button of "Good 27" records 27 however far the list has been scrolled.
        int number = 0;
        for (const Object button : player.findAll("buyButton"))
            button.get<Button>().clicked.add([this, row = number++] { bought.push_back(row); });
    }

    // The rows bought, in the order of the clicks; a row clicked twice appears twice.
    std::vector<int> bought;
};

// Runs its tests once with each platform given below, so the same calls must work with a mouse and
// with a finger.
class PlayingOn : public WithParamInterface<Platform>, public Playing {
protected:
    PlayingOn() : Playing({.size = {1280, 720}, .platform = GetParam()}) {}
};

INSTANTIATE_TEST_SUITE_P(MouseAndFinger, PlayingOn, Values(Platform::Linux, Platform::Android));

// Names rows in four ways: by index, by position under any parent, by full text and by part of a
// text. "Good 1" must find row 1 although "Good 10" to "Good 19" contain it too. The second click
// aims at the text inside a button and must still press the button.
TEST_P(PlayingOn, ClicksARowWhereverItIsScrolled) {
    openShop();
    player.click("Content/row[27]/buyButton");
    player.click("shop//*[2]/buyButton/Text");
    player.click(player.row("list", "Good 1")["buyButton"]);
    player.clickCaption("Buy", player.row("list", "d 19"));
    EXPECT_THAT(bought, ElementsAre(27, 2, 1, 19));
}

TEST_P(PlayingOn, OperatesEveryKindOfControl) {
    openShop();
    // Both ends of the slider and a value between them must be hit exactly.
    for (const float value : {5000.0f, 1234.0f, 0.0f}) {
        player.slide("amount", value);
        EXPECT_EQ(player.find("amount").get<Slider>().value(), value);
    }

    player.fillIn("field", "沈云舟 Shen");
    // Filling in replaces what the field held, while typing adds to it, so the result is the last
    // two characters without the name entered first.
    player.fillIn("field", "苏");
    player.type("婉");
    EXPECT_EQ(player.text("field"), "苏婉");

    // The options have to be set before the choice; index 2 is the third, "Stock".
    player.find("sort").get<Dropdown>().setOptions({"Name", "Price", "Stock"});
    player.choose("sort", 2);
    EXPECT_EQ(player.text("sort"), "Stock");

    // The drag begins on a buy button but must scroll the list, and must not count as a click on
    // it.
    player.drag("row[1]/buyButton", {0, 100});
    EXPECT_GT(player.find("list").get<ScrollList>().offset().y, 0);
    EXPECT_THAT(bought, IsEmpty());
}

TEST_F(Playing, SaysWhyItCannotClick) {
    // Put on the canvas before the shop, so that the shop opens over it.
    put("<button name='menuButton' anchor='top-left' caption='Menu'/>");
    put("<stack name='drawer' hidden='true'><button name='inside'/></stack>");
    openShop();
    // The high order keeps it in front of the shop, so that lying off the screen is the one reason
    // left for refusing it.
    put("<button name='astray' anchor='left' x='-900' order='9'/>");

    // Pairs a control with the part of the message that explains the refusal. A name that fits
    // several objects is refused with their paths rather than resolved to the first, row[30] lies
    // one past the last of 30 rows, and okButton differs from the real name in case alone.
    const std::pair<const char*, const char*> cases[] = {
        {"menuButton", "covered by canvas/shop"},
        {"inside", "because canvas/drawer is"},
        {"astray", "off the screen"},
        {"soldOut", "disabled"},
        {"row[0]/good", "no button"},
        {"buyButton", "fits 30 objects:\n  canvas/shop/list/Viewport/Content/row[0]/buyButton"},
        {"row[30]/buyButton", "without them it fits 30"},
        {"shop/okButton", ":\n  canvas/shop/OKButton"},
    };
    for (const auto& entry : cases)
        EXPECT_THAT(failureOf([&] { player.click(entry.first); }), HasSubstr(entry.second));
    EXPECT_THAT(failureOf([&] { player.clickCaption("确认"); }), HasSubstr("closest:\n  \"确 定\""));
    EXPECT_THAT(failureOf([&] { player.type("x"); }), HasSubstr("no field"));
    // One more than the maximum is refused, not cut down to 5000.
    EXPECT_THAT(failureOf([&] { player.slide("amount", 5001); }), HasSubstr("from 0 to 5000"));
}

// Rows outside the visible part of the list still count as seen and clickable, as the player could
// scroll to them. Once a question opens in front, nothing of the shop behind it counts any more.
TEST_F(Playing, MindsOnlyTheWindowInFront) {
    openShop();
    EXPECT_TRUE(sees(player, "Good 29"));
    EXPECT_TRUE(player.canClick("row[29]/buyButton"));
    EXPECT_EQ(player.find("list").get<ScrollList>().offset().y, 0) << "asking must not scroll";

    const Object question = buildLayout("<confirm name='question' caption='Sure?'/>", player.find("shop"));
    question["OKButton"].get<Button>().clicked.add([=] { question.hide(); });
    // Shown after a delay, so that waitForText really has to wait.
    after(2, [=] { question.show(); });
    player.waitForText("Sure?");

    EXPECT_FALSE(sees(player, "Good"));
    EXPECT_FALSE(player.canClick("row[29]/buyButton"));
    // The list must also be checked for not being empty, because a check on each element passes
    // when there are none.
    EXPECT_THAT(play::clickableControls(),
                AllOf(Not(IsEmpty()),
                      Each(Truly([&](const play::Sighting& control) { return control.object.isWithin(question); }))));
    EXPECT_THAT(failureOf([&] { player.waitFor("amount"); }), HasSubstr("question"));
    player.click("OKButton");
    EXPECT_FALSE(player.isShown("question"));
}

// The collider's centre lies 2 above the city's origin and its radius is 1, so a tap at the origin
// would miss. The player has to bring the city into view and aim at the collider.
TEST_F(Playing, TapsACityThatIsOutOfView) {
    buildLayout("<camera size='10'/>", sceneRoot());
    const Object city = buildLayout("<object name='yangzhou' x='90' y='40'><collider radius='1' offset='0 2'/>"
                                    "<label name='plate' text='Yangzhou'/></object>",
                                    sceneRoot());
    std::vector<Object> tapped;
    // Notes the colliders under the pointer in the frame of the release, as the tap may move the
    // camera before it presses.
    city.add<Watcher>([&] {
        if (input::wasReleased(input::MouseButton::left))
            tapped = collidersAt(Camera::main()->screenToWorld(input::mousePosition()));
    });

    EXPECT_FALSE(sees(player, "Yangzhou"));
    player.tap("yangzhou");
    EXPECT_THAT(tapped, ElementsAre(city));
    EXPECT_EQ(player.text("yangzhou"), "Yangzhou");

    openShop();
    EXPECT_THAT(failureOf([&] { player.tap("yangzhou"); }), HasSubstr("covered by canvas/shop"));
}

// The button hangs on the city, at (90, 45) in the world. A tap on the city brings the camera
// there, but a tap on the button does not: it must already be in view and uncovered.
TEST_F(Playing, TapsWhatHangsOnACityOnlyWhereItStands) {
    buildLayout("<camera size='10'/>", sceneRoot());
    buildLayout("<object name='yangzhou' x='90' y='40'><collider radius='1'/>"
                "<object name='MoveButton' y='5'><collider radius='1'/></object></object>",
                sceneRoot());
    EXPECT_THAT(failureOf([&] { player.tap("MoveButton"); }), HasSubstr("off the screen"));
    player.tap("yangzhou");
    put("<button name='header' anchor='top' width='1920' height='300'/>");
    EXPECT_THAT(failureOf([&] { player.tap("MoveButton"); }), HasSubstr("covered by canvas/header"));
}

TEST_F(Playing, TapsACityWhereNoOtherCitysButtonLiesOverIt) {
    buildLayout("<camera size='10'/>", sceneRoot());
    const Object suzhou = buildLayout("<object name='suzhou' x='4'><collider size='3.4 3.4'/></object>", sceneRoot());
    const Object button = buildLayout("<object name='yangzhou' x='-4'><collider size='3.4 3.4'/>"
                                      "<object name='MoveButton' x='8'><collider size='2 2'/></object></object>",
                                      sceneRoot())["MoveButton"];
    std::vector<Object> tapped;
    suzhou.add<Watcher>([&] {
        if (input::wasReleased(input::MouseButton::left))
            tapped = collidersAt(Camera::main()->screenToWorld(input::mousePosition()));
    });

    // The button lies over the middle of the city, which is tapped beside it.
    player.tap("suzhou");
    EXPECT_THAT(tapped, ElementsAre(suzhou));
    // The map is judged once it stands still: while the camera glides, and while the button grows over the city.
    tapped.clear();
    // The camera keeps its depth and glides while the tap is being prepared, so a point worked out
    // too early would miss.
    moveTo(Camera::main()->object(), {6, 3, Camera::main()->object().position().z}, 0.2f);
    player.tap("suzhou");
    EXPECT_THAT(tapped, ElementsAre(suzhou));
    // Grown to 2.5 times its size, the button spans 1.5 to 6.5 and covers the whole city, so no
    // free spot is left.
    scaleTo(button, 2.5f, 0.15f);
    EXPECT_THAT(failureOf([&] { player.tap("suzhou"); }), HasSubstr("covered by yangzhou/MoveButton"));
}

TEST_F(Playing, ShowsEachGestureToTheFrameHandlers) {
    int pastes = 0;
    int rightClicks = 0;
    float notches = 0;
    float fingersApart = 0;
    // Presses are counted and wheel steps added up over the frames, so a gesture seen twice would
    // give too high a number. The finger distance is overwritten in each frame with two touches
    // and so ends at the last one, 400.
    player.find("canvas").add<Watcher>([&] {
        pastes += input::isHeld(input::Key::control) && input::wasPressed(input::Key::v);
        rightClicks += input::wasPressed(input::MouseButton::right);
        notches += input::wheel();
        if (const auto fingers = input::touches(); fingers.size() == 2)
            fingersApart = distance(fingers[0].position, fingers[1].position);
    });

    player.key("control+v");
    // Going back reaches the frame handlers as a press of the right mouse button, which is why one
    // is expected.
    player.back();
    player.wheel(-2);
    player.pinch(100, 400);
    EXPECT_THAT(std::tuple(pastes, rightClicks, notches, fingersApart), FieldsAre(1, 1, -2, 400));
    // The key must be released after the combination, or later input would be taken as held with
    // control.
    EXPECT_FALSE(input::isHeld(input::Key::control));
}

TEST_F(Playing, RestartsWithItsFilesAndItsSeedButNotItsGame) {
    // Drawn before anything else in the test. The first draw after the restart can equal it only
    // if the generator starts again from the same seed.
    const int firstDraw = randomInt(0, 1'000'000);
    std::ofstream(dataFolder() / "keepsake") << "kept";
    game().money = 77;
    openShop();

    player.restart();
    EXPECT_TRUE(std::filesystem::exists(dataFolder() / "keepsake"));
    EXPECT_EQ(randomInt(0, 1'000'000), firstDraw);
    // Compared with freshly built game data, so the check holds whatever sum a new game starts
    // with.
    EXPECT_EQ(game().money, GameData{}.money);
    EXPECT_FALSE(player.isShown("shop"));
}

TEST(GameTestBase, FailsOnALoggedError) {
    // Derived by hand and not registered as a test, so it runs only inside the check below. The
    // empty body is needed because the base class leaves it abstract.
    struct Faulty : GameTest {
        Faulty() { logError("broken rule"); }
        void TestBody() override {}
    };
    // The temporary is built and destroyed within the check, so a failure reported in the
    // constructor or the destructor is caught. Exactly one failure with this text must occur.
    EXPECT_NONFATAL_FAILURE(Faulty{}, "broken rule");
}

} // namespace

/*
 * Drives map drags with raw input events, on a desktop with the mouse and on a phone with touches.
 * Helpers build a press, its moves and its release for the platform at hand, and `deliver` feeds
 * them to the game frame by frame or all at once. A test compares the camera's position before and
 * after, and then calls `dragIsOver` to see that the map rests and a tap works again. Strokes
 * carry no release of their own, so a test can end them in the way it examines.
 */
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/system_events.h"
#include "engine/world/camera.h"
#include "player/reach.h"
#include "support/in_game_test.h"
#include "travel/map/move_button.h"

#include <SDL.h>
#include <fmt/format.h>

// A drag of the map belongs to the press that began it on the open map, and ends with it, as the window reports it.

namespace {

namespace input = engine::input;
using engine::Vec2;
using engine::Vec3;

// The name becomes the suffix of the test's name, while size and platform go to the fixture's
// game.
struct Layout {
    const char* name;
    engine::screen::Resolution size;
    engine::Platform platform;
};

class Drag : public InGameTest, public testing::WithParamInterface<Layout> {
protected:
    Drag() : InGameTest({.size = GetParam().size, .platform = GetParam().platform}) {
        player.click("PauseButton"); // The camera would follow the caravan.
        // Waits out the moment after a click on a control in which the map takes no input.
        player.seconds(0.3f);
    }

    static bool onPhone() { return engine::isPhone(); }
    static Vec2 middle() { return engine::screen::size() / 2; }
    // A drag moves the camera and not the map, so its position is the measure of a pan.
    static Vec3 view() { return engine::Camera::main()->object().position(); }

    /// The middle of what shows of a part of the HUD.
    Vec2 over(std::string_view part) const { return play::aimAt(player.find(part)); }

    static input::Event down(Vec2 pixel) {
        // Press, move and release use the same finger 0, which joins them into one touch.
        if (onPhone())
            return input::Touch{0, pixel, input::TouchPhase::began};
        return input::MouseButtonChange{input::MouseButton::left, true, pixel};
    }

    static input::Event moveTo(Vec2 pixel) {
        if (onPhone())
            return input::Touch{0, pixel, input::TouchPhase::moved};
        return input::MouseMove{pixel};
    }

    static input::Event up(Vec2 pixel) {
        if (onPhone())
            return input::Touch{0, pixel, input::TouchPhase::ended};
        return input::MouseButtonChange{input::MouseButton::left, false, pixel};
    }

    /// What the window reports of a change to itself.
    static input::Event windowEvent(SDL_WindowEventID change) {
        // The change goes through the engine's own translation of SDL events, so the test covers
        // that step too. `value()` insists that the translation yields an event.
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(change);
        return engine::translateEvent(event, engine::screen::size()).value();
    }

    /// Each in a frame of its own, or all as one frame delivers them.
    void deliver(const std::vector<input::Event>& events, bool framed) {
        // With `framed` each event is followed by a frame. Without it they are all queued first,
        // so press, moves and release can meet in a single frame.
        for (const input::Event& event : events) {
            input::post(event);
            if (framed)
                player.frames();
        }
        // Runs on until the queue is empty, so no event is left over for the next step of the
        // test.
        while (input::hasQueuedEvents())
            player.frames();
    }

    /// A press on `from` that goes on to `to` in ten moves, without its release.
    static std::vector<input::Event> stroke(Vec2 from, Vec2 to) {
        std::vector<input::Event> events;
        // The moves stand at tenths of the way and the last is exactly at `to`: from x 640 to 890
        // they are 25 pixels apart.
        events.push_back(down(from));
        for (int step = 1; step <= 10; ++step)
            events.push_back(moveTo(mix(from, to, static_cast<float>(step) / 10)));
        return events;
    }

    /// The map rests once the drag is over, also while the mouse goes on across it, and the next tap on a city reaches
    /// it.
    testing::AssertionResult dragIsOver() {
        // The map gets time to settle before its resting place is taken, as movement left over
        // from the drag itself is no failure.
        player.seconds(0.2f);
        const Vec3 rested = view();
        // The mouse crosses the map with no button down, which would pan it if the drag were still
        // held. A finger has no such movement.
        if (!onPhone())
            player.hoverAt(middle() + Vec2{-200, 100});
        player.seconds(0.2f);
        if (distance(view(), rested) > 0.001f)
            return testing::AssertionFailure() << "the map moved by " << distance(view(), rested) << " after the drag";
        // Any button left from an earlier tap goes first, or it could pass for the result of this
        // one.
        clickCity::cleanMoveButton();
        player.tap("yizhou");
        player.seconds(0.3f);
        if (!player.isShown("yizhou/Canvas/MoveButton"))
            return testing::AssertionFailure() << "the tap on a city brought no move button";
        // Removes the button again so that the next round of the loop starts from a clear map.
        clickCity::cleanMoveButton();
        return testing::AssertionSuccess();
    }
};

INSTANTIATE_TEST_SUITE_P(, Drag,
                         testing::Values(Layout{"Desktop", {1280, 720}, engine::Platform::Linux},
                                         Layout{"Phone", {2400, 1080}, engine::Platform::Android}),
                         [](const auto& layout) { return std::string(layout.param.name); });

TEST_P(Drag, EndsAtItsReleaseWhereverThatLands) {
    std::vector<std::pair<std::string, Vec2>> releases{{"the open map", middle() + Vec2{250, 150}}};
    for (const char* part : {"sideWindow/Bg", "MoneyText", "date", "headerRight", "zhangBenButton"})
        releases.emplace_back(part, over(part));
    // The two layouts show different header parts, so the name depends on the platform.
    releases.emplace_back("the portrait", over(onPhone() ? "headerBottom" : "headerLeft"));
    // A mouse can be let go beyond the window: at 1280 by 720 this is the pixel 1320, 540, which
    // is 40 past the right edge.
    if (!onPhone())
        releases.emplace_back("outside the window", Vec2{middle().x * 2 + 40, middle().y * 1.5f});
    for (const auto& [where, at] : releases)
        for (const bool framed : {true, false}) {
            SCOPED_TRACE(fmt::format("released over {}, {}", where, framed ? "frame by frame" : "in one frame"));
            std::vector<input::Event> events = stroke(middle(), at);
            events.push_back(up(at));
            const Vec3 before = view();
            deliver(events, framed);
            // Shows that the drag took hold at all. Otherwise the check that it has ended would
            // pass without having tested anything.
            EXPECT_GT(distance(view(), before), 1) << "a drag moves the map";
            EXPECT_TRUE(dragIsOver());
        }
}

TEST_P(Drag, EndsWhenTheWindowIsLeftWithTheButtonDown) {
    // Losing focus, being minimised and being hidden are tried in turn, with and without a late
    // release, as the drag has to end without one.
    for (const SDL_WindowEventID away : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN})
        for (const bool releaseSeenLater : {false, true}) {
            SCOPED_TRACE(fmt::format("window event {}, {}", static_cast<int>(away),
                                     releaseSeenLater ? "the release reported on return" : "no release"));
            const Vec2 left = middle() + Vec2{-150, 0};
            std::vector<input::Event> events = stroke(middle(), left);
            events.push_back(windowEvent(away));
            // The window comes back before the check, so a drag that was merely paused would go on
            // here.
            events.push_back(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
            if (releaseSeenLater)
                events.push_back(up(left));
            deliver(events, true);
            EXPECT_TRUE(dragIsOver());
        }
}

TEST_P(Drag, APressThatBeginsOnTheInterfaceNeverPansTheMap) {
    std::vector<const char*> parts{"zhangBenButton", "sideWindow/Bg", "headerRight"};
    parts.push_back(onPhone() ? "headerBottom" : "headerLeft");
    for (const char* part : parts) {
        SCOPED_TRACE(part);
        const Vec2 onMap = middle() + Vec2{-100, 50};
        std::vector<input::Event> events = stroke(over(part), onMap);
        // Goes on for 235 pixels over the open map, where a press that had begun there would pan
        // it.
        events.push_back(moveTo(onMap + Vec2{-235, 0}));
        events.push_back(up(onMap + Vec2{-235, 0}));
        const Vec3 before = view();
        deliver(events, true);
        // The wait also catches a movement that sets in after the release.
        player.seconds(0.2f);
        EXPECT_LT(distance(view(), before), 0.001f);
    }
}

TEST_P(Drag, GoesOnAfterAClickOfAnotherButton) {
    if (onPhone())
        GTEST_SKIP() << "a finger has no other button";
    for (const input::MouseButton other : {input::MouseButton::right, input::MouseButton::middle}) {
        SCOPED_TRACE(fmt::format("button {}", static_cast<int>(other)));
        const Vec2 turn = middle() + Vec2{-100, 0};
        // The stroke has no release, so the left button stays down through the click of the other
        // one.
        deliver(stroke(middle(), turn), true);
        deliver({input::MouseButtonChange{other, true, turn}, input::MouseButtonChange{other, false, turn}}, true);
        // Taken after that click, so that the distance comes from the moves that follow it and not
        // from the first stroke.
        const Vec3 before = view();
        std::vector<input::Event> onwards;
        // Ten moves of 20 pixels carry on from `turn` for 200 pixels in the same direction.
        for (int step = 1; step <= 10; ++step)
            onwards.push_back(moveTo(turn + Vec2{-20.0f * static_cast<float>(step), 0}));
        onwards.push_back(up(turn + Vec2{-200, 0}));
        deliver(onwards, true);
        EXPECT_GT(distance(view(), before), 1) << "the left button, still down, drags on";
        EXPECT_TRUE(dragIsOver());
    }
}

TEST_P(Drag, BegunAtOnceAfterAControlWasClicked) {
    // The map takes no input for a moment after a click on a control.
    player.click("PauseButton");
    // Unlike in the constructor no wait follows the click, so the press falls into that moment and
    // must still begin a drag.
    const Vec3 before = view();
    std::vector<input::Event> events = stroke(middle(), middle() + Vec2{-200, 0});
    events.push_back(up(middle() + Vec2{-200, 0}));
    deliver(events, true);
    EXPECT_GT(distance(view(), before), 1) << "a drag moves the map";
    EXPECT_TRUE(dragIsOver());
}

TEST_P(Drag, TheFingerLeftAfterAPinchDragsOnFromWhereItIs) {
    const Vec2 first = middle() - Vec2{100, 0};
    // Moves one finger 100 pixels to the left, after a pinch if asked, and returns how far the
    // view went in proportion to the zoom.
    const auto dragOn = [&](bool pinchFirst, bool together) {
        std::vector<input::Event> events{input::Touch{0, first, input::TouchPhase::began}};
        if (pinchFirst) {
            events.push_back(input::Touch{1, middle() + Vec2{100, 0}, input::TouchPhase::began});
            for (int step = 1; step <= 5; ++step) {
                // Five steps of 30 pixels take the fingers from 100 to 250 pixels either side of
                // the middle. Their midpoint stays put, so the pinch itself should hardly pan.
                const auto apart = 30.0f * static_cast<float>(step);
                events.push_back(input::Touch{0, first - Vec2{apart, 0}, input::TouchPhase::moved});
                events.push_back(input::Touch{1, middle() + Vec2{100 + apart, 0}, input::TouchPhase::moved});
            }
            events.push_back(input::Touch{1, middle() + Vec2{250, 0}, input::TouchPhase::ended});
        }
        // The drag starts where finger 0 stands: 150 pixels further left after the pinch. Any
        // other start would make the first move a jump.
        const Vec2 from = pinchFirst ? first - Vec2{150, 0} : first;
        for (int step = 1; step <= 10; ++step)
            events.push_back(
                input::Touch{0, from - Vec2{10.0f * static_cast<float>(step), 0}, input::TouchPhase::moved});
        events.push_back(input::Touch{0, from - Vec2{100, 0}, input::TouchPhase::ended});
        const Vec3 before = view();
        // Fingers that come down together reach the game in one frame.
        if (together) {
            // The first two events are both touches that begin, which holds only after
            // `pinchFirst`. They are queued with no frame between them and then removed, so that
            // `deliver` does not send them again.
            input::post(events[0]);
            input::post(events[1]);
            events.erase(events.begin(), events.begin() + 2);
        }
        deliver(events, true);
        // The pinch zooms, and a drag goes the further the wider the view.
        return (view() - before) / engine::Camera::main()->size();
    };
    // The plain drag is measured first and serves as the yardstick for both pinches.
    const Vec3 alone = dragOn(false, false);
    for (const bool together : {false, true}) {
        SCOPED_TRACE(together ? "the fingers came down together" : "one finger after the other");
        const Vec3 after = dragOn(true, together);
        // A quarter of the way is allowed as tolerance. A jump on lifting the second finger would
        // go well past it.
        EXPECT_NEAR(after.x, alone.x, std::abs(alone.x) / 4) << "as far as the same move of one finger alone";
        EXPECT_TRUE(dragIsOver());
    }
}

} // namespace

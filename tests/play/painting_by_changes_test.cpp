#include "core/services/side_messages.h"
#include "core/state/game_data.h"
#include "engine/platform/input.h"
#include "engine/platform/system_events.h"
#include "engine/render/paint.h"
#include "engine/render/repainter.h"
#include "engine/scene/node.h"
#include "engine/ui/interface.h"
#include "engine/world/drawable.h"
#include "player/reach.h"
#include "support/in_game_test.h"

#include <SDL.h>

#include <functional>
#include <numeric>
#include <tuple>

namespace {

using engine::Rect;

/// A window paints each frame in software over the last where it changed. Each must come out as a whole paint of it.
class PaintingByChanges : public InGameTest {
protected:
    PaintingByChanges() : InGameTest({.language = "EN", .size = {1280, 720}}) {}

    /// How the frames of a stretch were painted.
    struct Painted {
        int inPart = 0;
        int whole = 0;
    };

    /// Plays `action` and then `frames` frames one by one, painting each by its changes and comparing it with a whole
    /// paint.
    Painted watch(const std::string& what, const std::function<void()>& action, int frames) {
        action();
        Painted painted;
        for (int frame = 0; frame <= frames; ++frame) {
            count(painted, what + ", frame " + std::to_string(frame));
            player.frames();
        }
        return painted;
    }

    /// Paints the frame there is now and compares it, and counts how it was painted.
    void count(Painted& painted, const std::string& what) {
        const std::vector<Rect>& areas = paintAndCompare(what);
        const bool whole = areas.size() == 1 && areas.front() == Rect{0, 0, screen().x, screen().y};
        painted.whole += whole ? 1 : 0;
        painted.inPart += !areas.empty() && !whole ? 1 : 0;
    }

    /// Hands on an event as the window takes it from the system, and plays a frame, painting and comparing it.
    void deliver(SDL_Event event, Painted& painted, const std::string& what) {
        if (const std::optional<engine::input::Event> taken = engine::translateEvent(event, screen()))
            engine::input::post(*taken);
        player.frames();
        count(painted, what);
    }

    /// A drag of the map as the window reports it, a move a frame, from the middle of the screen by `by` pixels (x to
    /// the right, y down) or to the middle of what shows of `releasedOver`, and on for a few frames after the release.
    Painted drag(const std::string& what, engine::Vec2 by, std::string_view releasedOver = {}) {
        const engine::Vec2 from{screen().x / 2, screen().y / 2};
        engine::Vec2 to = from + by;
        if (!releasedOver.empty()) {
            const engine::Vec2 over = play::aimAt(player.find(releasedOver));
            to = {over.x, screen().y - over.y};
        }
        Painted painted;
        const auto at = [](engine::Vec2 point) {
            return std::pair{static_cast<int>(point.x), static_cast<int>(point.y)};
        };
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED};
        std::tie(event.button.x, event.button.y) = at(from);
        deliver(event, painted, what + ", the press");
        constexpr int moves = 12;
        for (int step = 1; step <= moves; ++step) {
            event = {};
            event.type = SDL_MOUSEMOTION;
            event.motion.type = SDL_MOUSEMOTION;
            event.motion.state = SDL_BUTTON_LMASK;
            std::tie(event.motion.x, event.motion.y) = at(mix(from, to, static_cast<float>(step) / moves));
            deliver(event, painted, what + ", move " + std::to_string(step));
        }
        event = {};
        event.type = SDL_MOUSEBUTTONUP;
        event.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .state = SDL_RELEASED};
        std::tie(event.button.x, event.button.y) = at(to);
        deliver(event, painted, what + ", the release");
        for (int frame = 0; frame < 10; ++frame) {
            player.frames();
            count(painted, what + ", after the release, frame " + std::to_string(frame));
        }
        return painted;
    }

    /// A key held for a number of frames, as the window reports it.
    Painted hold(const std::string& what, SDL_Keycode key, int frames) {
        Painted painted;
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = key}};
        deliver(event, painted, what + ", the press");
        for (int frame = 0; frame < frames; ++frame) {
            player.frames();
            count(painted, what + ", frame " + std::to_string(frame));
        }
        event.type = SDL_KEYUP;
        event.key.type = SDL_KEYUP;
        event.key.state = SDL_RELEASED;
        deliver(event, painted, what + ", the release");
        return painted;
    }

    static engine::Vec2 screen() { return engine::screen::size(); }

    /// Paints the frame there is now, and returns where.
    const std::vector<Rect>& paintAndCompare(const std::string& what) {
        const engine::DrawList& list = player.picture();
        const engine::screen::Resolution resolution = engine::screen::resolution();
        const std::vector<Rect>& areas = byChanges.paint(list, resolution);
        engine::paint(list, resolution, whole);
        const engine::Bitmap& painted = byChanges.canvas();
        const engine::Bitmap& expected = whole.canvas();
        const auto differing = std::inner_product(painted.row(0), painted.row(painted.height()), expected.row(0),
                                                  std::ptrdiff_t{0}, std::plus<>(), std::not_equal_to<>());
        EXPECT_EQ(differing, 0) << what;
        // What the frame kept from the last one, such as the interface while only the world moved, is as drawn afresh.
        // The mark lays the interface out anew for that, and the frame then takes it in, so that the next frame keeps
        // just what it would have kept in play.
        engine::markChanged();
        engine::DrawList fresh;
        engine::DrawList interface;
        engine::drawInterface(interface);
        engine::drawWorld(fresh);
        fresh.append(interface);
        EXPECT_TRUE(list == fresh) << what;
        player.picture();
        return areas;
    }

    engine::Repainter byChanges;
    engine::SoftwarePainter whole; ///< What it keeps between frames does not change what it paints.
};

TEST_F(PaintingByChanges, EveryFrameEqualsAWholePaint) {
    paintAndCompare("the map");
    const int today = game().date;
    const Painted walking = watch(
        "the figure walking", [&] { player.click("NormalSpeed"); }, 20);
    // A step shorter than a pixel may leave everything on the pixels it stood on, and then nothing is painted.
    EXPECT_EQ(walking.whole, 0);
    EXPECT_GE(walking.inPart, 10);
    for (int frame = 0; game().date == today && frame < 60; ++frame) {
        player.frames();
        paintAndCompare("the days passing, frame " + std::to_string(frame));
    }
    EXPECT_NE(game().date, today);

    const std::pair<std::string, std::function<void()>> actions[] = {
        {"a hover", [&] { player.hover("teamButton"); }},
        {"a window opening", [&] { player.click("teamButton"); }},
        {"a window closing", [&] { player.back(); }},
        {"a tooltip", [&] { player.hover("YanxueText"); }},
        {"the messages scrolling",
         [&] {
             for (int message = 1; message <= 12; ++message)
                 sideWindowClass::addNewSideMessage("News " + std::to_string(message));
         }},
        {"a pan",
         [&] {
             player.dragAt({640, 360}, {540, 300});
         }},
        {"a zoom", [&] { player.wheel(-2); }},
        {"the camera following the caravan",
         [&] {
             player.tap("youzhou");
             player.seconds(0.3f);
             player.tap("MoveButton");
             player.click("follow"); // The pan let go of the caravan.
         }},
        {"a scene change", [&] { play::restartGameScene(player); }},
        {"a resize",
         [&] {
             engine::screen::setResolution({960, 540}, false);
         }},
    };
    for (const auto& [what, action] : actions)
        watch(what, action, 20);
    // Where most of the screen moves, the frame is painted whole.
    const Painted following = watch(
        "the camera following the caravan", [] {}, 60);
    EXPECT_GT(following.whole, 30);
}

// The frames after the first one are taken as the loop makes them, with nothing marked in between: where only the
// caravan moves or only the interface changes, the loop draws again only that, and must still draw what a fresh
// drawing would.
TEST_F(PaintingByChanges, FramesThatKeepWhatDidNotMoveEqualAFreshDrawing) {
    const auto compare = [&](const std::string& what) {
        const engine::DrawList& list = player.picture();
        engine::DrawList fresh;
        engine::DrawList interface;
        engine::drawInterface(interface);
        engine::drawWorld(fresh);
        fresh.append(interface);
        EXPECT_TRUE(list == fresh) << what;
    };
    player.click("NormalSpeed");
    for (int frame = 0; frame < 40; ++frame) {
        player.frames();
        compare("the caravan walking, frame " + std::to_string(frame));
    }
    player.hover("teamButton");
    for (int frame = 0; frame < 10; ++frame) {
        player.frames();
        compare("a hover while it walks, frame " + std::to_string(frame));
    }
    player.click("teamButton");
    for (int frame = 0; frame < 10; ++frame) {
        player.frames();
        compare("a window over it, frame " + std::to_string(frame));
    }
}

TEST_F(PaintingByChanges, EveryFrameOfAPanEqualsAWholePaint) {
    paintAndCompare("the map");
    for (const auto& [zoom, notches] : {std::pair{"the nearest zoom", 40}, {"the widest zoom", -40}}) {
        SCOPED_TRACE(zoom);
        for (int notch = 0; notch < 40; ++notch) {
            player.wheel(notches > 0 ? 1.0f : -1.0f);
            paintAndCompare(std::string("zooming to ") + zoom);
        }
        player.seconds(0.5f);
        paintAndCompare(zoom);
        Painted panning;
        const auto add = [&](const Painted& painted) {
            panning.inPart += painted.inPart;
            panning.whole += painted.whole;
        };
        add(drag("a drag to the left", {-240, 0}));
        add(drag("a drag up and to the right", {180, -130}));
        add(drag("a drag by a pixel", {1, 0}));
        add(drag("a drag released over the header", {}, "MoneyText"));
        add(drag("a drag released over the messages", {}, "sideWindow/Bg"));
        add(drag("a drag released over the menu", {}, "zhangBenButton"));
        add(hold("the key W", SDLK_w, 30));
        add(hold("the key D", SDLK_d, 30));
        add(hold("the key S", SDLK_s, 30));
        add(hold("the key A", SDLK_a, 30));
        // The frames of a pan were painted, and those after it, where the map rests, only where something changed.
        EXPECT_GT(panning.whole, 100);
        EXPECT_GT(panning.inPart, 10);
    }
}

} // namespace

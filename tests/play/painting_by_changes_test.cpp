#include "core/services/side_messages.h"
#include "core/state/game_data.h"
#include "engine/render/paint.h"
#include "engine/render/repainter.h"
#include "engine/scene/node.h"
#include "engine/ui/interface.h"
#include "engine/world/drawable.h"
#include "support/in_game_test.h"

#include <functional>
#include <numeric>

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
            const std::vector<Rect>& areas = paintAndCompare(what + ", frame " + std::to_string(frame));
            const bool whole = areas.size() == 1 && areas.front() == Rect{0, 0, screen().x, screen().y};
            painted.whole += whole ? 1 : 0;
            painted.inPart += !areas.empty() && !whole ? 1 : 0;
            player.frames();
        }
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

} // namespace

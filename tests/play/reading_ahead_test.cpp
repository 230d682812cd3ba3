#include "engine/render/draw_list.h"
#include "engine/render/paint.h"
#include "engine/render/pictures.h"
#include "engine/render/software_painter.h"
#include "engine/scene/scene.h"
#include "engine/world/drawable.h"
#include "support/in_game_test.h"

#include <chrono>
#include <functional>
#include <numeric>
#include <thread>

namespace {

using engine::Vec2;
using engine::pictures::Level;

/// What the ground within half a screen of the view would have to read, that within a quarter of a screen first.
std::vector<Level> lackingAround() {
    std::vector<Level> levels;
    for (const float share : {0.25f, 0.5f}) {
        engine::WorldView view = engine::Camera::main()->view();
        view.screenSize = view.screenSize * (1 + 2 * share);
        engine::DrawList list;
        engine::drawWorld(list, view);
        const engine::screen::Resolution size{static_cast<int>(view.screenSize.x), static_cast<int>(view.screenSize.y)};
        for (const Level& level : engine::picturesLacking(list, size)) {
            if (std::ranges::none_of(levels, [&](const Level& other) {
                    return other.sprite == level.sprite && other.halvings == level.halvings;
                }))
                levels.push_back(level);
        }
    }
    return levels;
}

bool held(const Level& level) {
    return std::ranges::count(engine::pictures::heldLevels(level.sprite), level.halvings) > 0;
}

/// The map in a window, each frame put on it as the real program does.
class ReadingAhead : public InGameTest {
protected:
    explicit ReadingAhead(engine::screen::Resolution size = {1280, 720})
        : InGameTest({.language = "EN", .size = size, .window = true}) {
        player.waitUntil([&] { return player.showsTheScene(); }, "the map on the window");
        // Nothing is read ahead while the camera zooms.
        player.seconds(0.5f);
    }

    /// Turns of the loop with time to spare, until it has nothing more to read ahead.
    void spareTime() {
        for (int turn = 0; turn < 10'000 && player.spendTimeToSpare(); ++turn)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    /// Drags the map in short strokes by `pixels`, and says whether any of their frames had to read a picture.
    void pan(Vec2 pixels, int strokes) {
        const Vec2 middle = engine::screen::size() / 2;
        const std::size_t made = engine::pictures::madeForFrames();
        for (int stroke = 0; stroke < strokes; ++stroke)
            player.dragAt(middle, middle + pixels / static_cast<float>(strokes));
        EXPECT_EQ(engine::pictures::madeForFrames(), made) << "a pan by " << pixels.x << ", " << pixels.y;
    }
};

TEST_F(ReadingAhead, TheGroundAroundTheViewIsReadInTimeToSpareWithinTheBudgetAndLetGoOfWithItsSceneUnlessDrawn) {
    const std::vector<Level> first = lackingAround();
    ASSERT_THAT(first, testing::Not(testing::IsEmpty())) << "the ground beyond the screen is not at hand";
    spareTime();
    EXPECT_TRUE(std::ranges::none_of(first, held)) << "nothing is guessed for a view that the player has not moved";

    // A notch of the wheel out, held still.
    player.hoverAt(engine::screen::size() / 2);
    player.wheel(-1);
    player.seconds(0.5f);
    const std::vector<Level> around = lackingAround();
    const std::size_t smallBytes = 1280 * 720 * 4 / 8;
    ASSERT_TRUE(std::ranges::any_of(around, [&](const Level& level) { return level.pixels() * 4 <= smallBytes; }))
        << "some are small enough that a new scene would otherwise keep them";
    spareTime();
    // Nearest first, within three screens of pixels.
    std::size_t room = 3 * 1280 * 720;
    for (const Level& level : around) {
        if (level.pixels() <= room) {
            room -= level.pixels();
            EXPECT_TRUE(held(level)) << level.sprite.name();
        }
    }
    EXPECT_LE(engine::pictures::heldSprites().bytes, 64U << 20);

    player.click("settingButton");
    player.seconds(1);
    player.click("titleButton");
    player.waitUntil([&] { return engine::sceneName() == "Cover" && player.showsTheScene(); }, "the title");
    player.frames(2);
    EXPECT_TRUE(std::ranges::none_of(around, held)) << "never drawn, large or small";
}

TEST_F(ReadingAhead, APanFindsTheGroundAtHandWithinHalfAScreenAndOnceItShowsItsWayAScreenFurther) {
    const Vec2 middle = engine::screen::size() / 2;
    spareTime();
    // All that this stroke's first frame does not draw goes.
    engine::pictures::dropUnusedAfterNextFrame();
    player.dragAt(middle, middle - Vec2{200, 0});
    spareTime();
    pan({-400, 0}, 8);
    spareTime();
    pan({-1000, 0}, 20);
    spareTime();
    pan({0, 300}, 6);
    EXPECT_LE(engine::pictures::heldSprites().bytes, 64U << 20);
}

/// A screen so large that the widest zoom draws the map's ground at full size.
class ReadingAheadOnALargeScreen : public ReadingAhead {
protected:
    ReadingAheadOnALargeScreen() : ReadingAhead({1920, 1080}) {}
};

TEST_F(ReadingAheadOnALargeScreen, APanAtTheWidestZoomFindsTheGroundAtHandWithinTheBudget) {
    const Vec2 middle = engine::screen::size() / 2;
    // The loop notes the scene's first view in its first time to spare, as the program does before a player can zoom.
    spareTime();
    player.hoverAt(middle);
    for (int notch = 0; notch < 40; ++notch)
        player.wheel(-1);
    player.seconds(0.5f);
    spareTime();
    // The first stroke lets go of the caravan, and the button to follow it again shows.
    player.dragAt(middle, middle - Vec2{1, 0});
    spareTime();
    // Strokes as a player makes them, with a pause between them, this way and back.
    for (const Vec2 stroke : {Vec2{-300, 0}, Vec2{-300, 0}, Vec2{0, 200}, Vec2{300, 0}, Vec2{300, -200}}) {
        pan(stroke, 6);
        spareTime();
    }
    EXPECT_LE(engine::pictures::heldSprites().bytes, 9U * 1920 * 1080 * 4);
}

/// Frames painted with tiles scaled ahead are those of a painter that scales each tile as a frame first needs it.
class ScalingAhead : public InGameTest {
protected:
    ScalingAhead() : InGameTest({.language = "EN", .size = {1280, 720}}) {}

    void paintAndCompare(const std::string& what) {
        const engine::DrawList& list = player.picture();
        const engine::screen::Resolution resolution = engine::screen::resolution();
        engine::paint(list, resolution, ahead);
        engine::paint(list, resolution, plain);
        const engine::Bitmap& painted = ahead.canvas();
        const engine::Bitmap& expected = plain.canvas();
        const auto differing = std::inner_product(painted.row(0), painted.row(painted.height()), expected.row(0),
                                                  std::ptrdiff_t{0}, std::plus<>(), std::not_equal_to<>());
        EXPECT_EQ(differing, 0) << what;
    }

    void spareTime() {
        const auto scale = [&](const engine::DrawList& list, engine::screen::Resolution resolution, engine::Rect area) {
            engine::scaleAhead(list, resolution, area, ahead);
        };
        for (int turn = 0; turn < 10'000 && engine::readWorldAhead(false, scale); ++turn)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    engine::SoftwarePainter ahead;
    engine::SoftwarePainter plain;
};

TEST_F(ScalingAhead, TheTilesAheadOfAPanAreMadeInTimeToSpareAndPaintAsThoseMadeInItsFrames) {
    const Vec2 middle = engine::screen::size() / 2;
    paintAndCompare("the map");
    spareTime();
    player.dragAt(middle, middle - Vec2{300, 0});
    paintAndCompare("the first stroke");
    spareTime();
    const std::size_t tilesBefore = ahead.scaledCount();
    EXPECT_GT(tilesBefore, 0U);
    for (int stroke = 0; stroke < 6; ++stroke) {
        player.dragAt(middle, middle - Vec2{50, 0});
        paintAndCompare("stroke " + std::to_string(stroke));
    }
    EXPECT_EQ(ahead.scaledCount(), tilesBefore) << "the tiles half a screen ahead were there to paint from";
    EXPECT_LE(ahead.scaledBytes(), 4U * 1280 * 720 * 4 * 5 / 4);
}

} // namespace

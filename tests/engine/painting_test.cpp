/*
 * Paints lists of draw commands with the software painter and checks the pixels, then tests what
 * saves work around it: pictures held at halved sizes, reading ahead, repainting only what
 * changed, and a cache that trims itself to a budget. Many tests reach the same frame in two ways,
 * which must agree to the last pixel. Held pictures outlive a painter, so a test that must start
 * without them asks for the drop and paints an empty frame, which carries it out. Draw commands
 * count y from the bottom, canvas rows from the top.
 */
#include "engine/plane.h"
#include "engine/platform/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_cache.h"
#include "engine/render/paint.h"
#include "engine/render/pictures.h"
#include "engine/render/pixels.h"
#include "engine/render/repainter.h"
#include "engine/render/software_painter.h"
#include "engine/test_assets.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Pixel black = 0xFF000000;
constexpr Pixel red = 0xFFFF0000;
constexpr Pixel green = 0xFF00FF00;
constexpr Pixel blue = 0xFF0000FF;
constexpr Pixel grey = 0xFF808080;
constexpr Pixel white = 0xFFFFFFFF;
constexpr int screenSize = 600;

class Painting : public WithOwnAssets {
protected:
    Painting() {
        // Here y counts from the top, so the sprite is red and green above, blue and white below.
        // Four different quarters let a single pixel tell a mirrored picture from a turned one.
        addSprite("quarters", 16, [](int x, int y) { return y < 8 ? (x < 8 ? red : green) : (x < 8 ? blue : white); });
        addSprite("checks", 256, [](int x, int y) { return (x + y) % 2 == 0 ? black : white; });
        // A red border four pixels wide surrounds a middle of 8 by 8, half green and half blue, so
        // that stretching gives two broad bands and repeating gives narrow stripes.
        const auto framedStripes = [](int x, int y) {
            return std::min({x, y, 15 - x, 15 - y}) < 4 ? red : x < 8 ? green : blue;
        };
        addSprite("stretched", 16, framedStripes, "4 4 4 4 0 0.5 0.5");
        addSprite("tiled", 16, framedStripes, "4 4 4 4 1 0.5 0.5");
        // Larger than an eighth of any screen the tests paint.
        addSprite("poster", 720, [](int x, int y) { return (x / 3 + y) % 5 == 0 ? red : x < 360 ? green : blue; });
    }

    void show(std::initializer_list<DrawCommand> commands) {
        DrawList list;
        for (const DrawCommand& command : commands)
            list.add(command);
        paint(list, {screenSize, screenSize}, painter);
    }

    // Turns a y counted from the bottom, as in draw commands, into a canvas row counted from the
    // top.
    Pixel at(int x, int y) const { return painter.canvas().row(screenSize - 1 - y)[x]; }

    std::ptrdiff_t count(Pixel pixel) const {
        // The row after the last serves as the end pointer, which relies on the rows lying in
        // memory without gaps and on the canvas being screenSize high.
        return std::count(painter.canvas().row(0), painter.canvas().row(screenSize), pixel);
    }

    SoftwarePainter painter;
};

TEST_F(Painting, SpritesAreMirroredTurnedCutAndTinted) {
    const Sprite sprite("quarters");
    const Rect area{0, 0, 100, 100};
    // The pixel looked at is the middle of the upper left quarter. Green there after a rotation of
    // 90 means that the turn is counterclockwise, and white for the cut shows that source counts
    // from the bottom left in fractions of the sprite.
    const std::pair<SpriteDraw, Pixel> topLeftCorners[] = {
        {{.sprite = sprite, .area = area}, red},
        {{.sprite = sprite, .area = area, .flipX = true}, green},
        {{.sprite = sprite, .area = area, .flipY = true}, blue},
        {{.sprite = sprite, .area = area, .rotation = 90}, green},
        {{.sprite = sprite, .area = area, .source = {0.5f, 0, 0.5f, 0.5f}}, white},
        {{.sprite = sprite, .area = area, .tint = {1, 1, 1, 0.5f}}, 0xFF800000},
    };
    for (const bool roughly : {false, true}) {
        // A new painter holds no scaled pictures, so the rough pass cannot reuse the finely scaled
        // ones of the first.
        painter = SoftwarePainter();
        painter.setRoughScaling(roughly);
        for (const auto& [draw, expected] : topLeftCorners) {
            show({draw});
            EXPECT_EQ(at(25, 75), expected) << roughly;
            // Just right of the area, which ends at 100, the background must be untouched.
            EXPECT_EQ(at(110, 50), black) << roughly;
        }
    }
}

TEST_F(Painting, FineDetailIsAveragedWhenShrunk) {
    show({SpriteDraw{Sprite("checks"), {0, 0, 37, 37}}});
    // Picking single pixels out of the checks would give black or white; only averaging over the
    // squares gives the same grey in all 37 by 37 pixels.
    EXPECT_EQ(count(grey), 37 * 37);
}

TEST_F(Painting, PicturesLargerThanTheScreenAndLaidEdgeToEdgeLeaveNoGap) {
    // The two pictures share the edge at shift + 300.4, which lands on a different fraction of a
    // pixel each time. The sprite has no black, so a black pixel can only be background showing
    // through.
    for (float shift = 0; shift < 1; shift += 0.23f) {
        show({SpriteDraw{Sprite("quarters"), {shift - 700, -300, 1000.4f, 2000}},
              SpriteDraw{Sprite("quarters"), {shift + 300.4f, -300, 1000.4f, 2000}}});
        EXPECT_EQ(count(black), 0) << shift;
    }
}

TEST_F(Painting, AZoomIsStretchedWhereNothingScaledIsAtHandAndOnceItHoldsStillPaintedAsEver) {
    const auto picture = [](float size) { return SpriteDraw{Sprite("quarters"), {350.5f, 20, size, size * 0.8f}}; };
    // Counts pixels that are neither background nor one of the sprite's four colours. Only smooth
    // scaling makes such blends, so none means that the picture was stretched.
    const auto blended = [this] {
        return std::count_if(painter.canvas().row(0), painter.canvas().row(screenSize), [](Pixel pixel) {
            return pixel != black && pixel != red && pixel != green && pixel != blue && pixel != white;
        });
    };
    show({picture(100)});
    painter.setRoughScaling(true);
    show({picture(100)});
    // The frame before has already scaled the picture to 100, so it is at hand and nothing rough
    // is needed even though it is allowed.
    EXPECT_FALSE(painter.paintedRoughly());
    for (const float size : {130, 230, 330}) {
        show({picture(size)});
        EXPECT_TRUE(painter.paintedRoughly()) << size;
        EXPECT_EQ(blended(), 0) << size;
    }

    // With rough scaling off, the same size must be scaled properly and not taken from the
    // stretched frame; the comparison with a painter that never painted roughly shows that nothing
    // is left of it.
    painter.setRoughScaling(false);
    show({picture(330)});
    EXPECT_FALSE(painter.paintedRoughly());
    EXPECT_GT(blended(), 0);
    SoftwarePainter afresh;
    DrawList list;
    list.add(picture(330));
    paint(list, {screenSize, screenSize}, afresh);
    EXPECT_TRUE(std::equal(painter.canvas().row(0), painter.canvas().row(screenSize), afresh.canvas().row(0)));
}

TEST_F(Painting, ScaledPicturesAreKeptWithinFourScreensButNoMoreThanFourOf1920By1080) {
    // Eight pictures a quarter of the screen, each scaled to a size of its own, come to two screens: kept for a pan
    // back over them up to 1920x1080, and let go of behind the frames at 3840x2160, where they would be 63 MB. The
    // budget follows the screen as it grows and shrinks.
    struct Case {
        int width;
        int height;
        bool allKept;
    };
    for (const auto [width, height, allKept] :
         {Case{1280, 720, true}, Case{3840, 2160, false}, Case{1920, 1080, true}}) {
        // Each picture is one pixel wider than the one before, so none can reuse another's scaled
        // copy.
        for (int picture = 0; picture < 8; ++picture) {
            DrawList list;
            list.add(SpriteDraw{Sprite("quarters"),
                                {0, 0, static_cast<float>(width / 2 + picture), static_cast<float>(height / 2)}});
            paint(list, {width, height}, painter);
        }
        // Two screens come to about 66 million bytes at 3840x2160, above the limit of four screens
        // of 1920x1080 at about 33 million. At 1920x1080 they are about 17 million and fit.
        const std::size_t screen = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(Pixel);
        EXPECT_EQ(painter.scaledBytes() >= 2 * screen, allKept) << width << "x" << height;
    }
}

TEST_F(Painting, AShrunkPictureKeepsOnlyTheLevelDrawnAndComesBackFromItsFileAsItWas) {
    const Sprite checks("checks");
    const auto shown = [&](float size) {
        show({SpriteDraw{checks, {0, 0, size, size}}});
        return std::vector<Pixel>(painter.canvas().row(0), painter.canvas().row(screenSize));
    };
    // The drop takes effect with the next frame and spares what that frame draws, so an empty one
    // lets go of everything held.
    pictures::dropUnusedAfterNextFrame();
    show({});
    EXPECT_THAT(pictures::heldLevels(checks), ElementsAre());

    const std::vector<Pixel> small = shown(37);
    // Levels count halvings. From 256, two give 64, the smallest that still covers 37, since a
    // third would give 32; for a size of 100, one halving to 128 is right.
    EXPECT_THAT(pictures::heldLevels(checks), ElementsAre(2));
    shown(100);
    // The level of the smaller size stays, as nothing has asked for a drop since it was drawn.
    EXPECT_THAT(pictures::heldLevels(checks), ElementsAre(1, 2));

    pictures::dropUnusedAfterNextFrame();
    show({});
    EXPECT_THAT(pictures::heldLevels(checks), ElementsAre());
    // The level was let go of, so it is made anew from the file and must give the very same
    // pixels.
    EXPECT_EQ(shown(37), small);
    EXPECT_THAT(pictures::heldLevels(checks), ElementsAre(2));
}

TEST_F(Painting, PicturesMadeTogetherPaintAsThoseMadeOneByOne) {
    const Sprite checks("checks");
    DrawList list;
    for (const DrawCommand& command : std::initializer_list<DrawCommand>{
             SpriteDraw{checks, {0, 0, 37, 37}}, SpriteDraw{checks, {40, 0, 100, 100}},
             SpriteDraw{Sprite("quarters"), {150, 0, 50, 50}}, SlicedDraw{Sprite("tiled"), {0, 200, 108, 50}},
             SpriteDraw{Sprite("poster"), {0, 300, 300, 300}}, SpriteDraw{Sprite("poster"), {300, 300, 290, 290}}})
        list.add(command);
    const auto painted = [&] {
        paint(list, {screenSize, screenSize}, painter);
        return std::vector<Pixel>(painter.canvas().row(0), painter.canvas().row(screenSize));
    };

    pictures::dropUnusedAfterNextFrame();
    show({});
    // Each frame lacks one picture, which it makes as it draws it.
    for (const DrawCommand& command : list.commands()) {
        DrawList one;
        one.add(command);
        paint(one, {screenSize, screenSize}, painter);
    }
    // By now each picture is held from a frame of its own, so this frame only has to lay them
    // down.
    const std::vector<Pixel> oneByOne = painted();

    // With everything let go of again, the next frame lacks all its pictures at once and makes
    // them together.
    pictures::dropUnusedAfterNextFrame();
    show({});
    EXPECT_EQ(painted(), oneByOne);
    EXPECT_THAT(pictures::heldLevels(checks), ElementsAre(1, 2));
}

TEST(Pixels, FourAtATimeComeOutAsOneAtATime) {
    // Every weight, between the extremes of each channel and a few in between.
    const std::array<Pixel, 6> values{0, 0xFFFFFFFF, 0xFF000000, 0x00FF00FF, 0x80402010, 0xC0A0B0FF};
    for (Pixel weight = 0; weight < 256; ++weight) {
        for (const Pixel a : values) {
            // Adding a single pixel to an empty quad copies it into all four places. The weight is
            // written into both 16-bit halves of each place.
            const pixels::Quad blended =
                pixels::between(pixels::Quad{} + a, pixels::Quad{values[0], values[1], values[4], values[5]},
                                pixels::Quad{} + (weight | weight << 16));
            // Places 2 and 3 hold the in-between values 0x80402010 and 0xC0A0B0FF, where rounding
            // can go astray more easily than at the extremes.
            EXPECT_EQ(blended[2], pixels::between(a, values[4], weight)) << weight;
            EXPECT_EQ(blended[3], pixels::between(a, values[5], weight)) << weight;
        }
    }
    // Rows of opaque, clear and part-covered fours, painted over a background and one by one.
    const std::vector<Pixel> row{0xFF102030, 0xFFFFFFFF, 0xFF000000, 0xFF808080, 0,          0,          0, 0,
                                 0x80402010, 0,          0xFF102030, 0x01010101, 0x80808080, 0xFFFFFFFF, 0, 0x40000000};
    // The first four pixels are opaque and the next four clear, while the last two groups mix them
    // with part-covered ones, so a shortcut for a uniform group must not be taken there.
    std::vector<Pixel> painted(row.size(), 0xFF336699);
    pixels::paintRow(painted.data(), row.data(), static_cast<int>(row.size()), pixels::white);
    for (std::size_t x = 0; x < row.size(); ++x)
        EXPECT_EQ(painted[x], pixels::over(row[x], 0xFF336699)) << x;
}

TEST_F(Painting, CharactersMadeTogetherPaintAsThoseMadeOneByOne) {
    // Chinese characters stand on whole pixels, so each drawn alone where it stands in the line is the same glyph.
    // More than a few, which are made as they are drawn; in regular, bold and a pale tint set in bold with its copy.
    std::vector<std::string> pieces{"<color=#D8848D>商</color>", "<b>尊</b>", "商"};
    for (const std::string_view character :
         {"天", "地", "玄", "黄", "宇", "宙", "洪", "荒", "日", "月", "盈", "昃", "辰", "宿", "列", "张", "瀚", "岚"})
        pieces.emplace_back(character);
    // The pieces are joined into one line and later drawn alone at the x of the glyph with the
    // same index. This holds only while each piece lays out to exactly one glyph, so a piece of
    // two characters would shift all that follow.
    const auto line = layoutText(fmt::format("{}", fmt::join(pieces, "")), {.size = 20});
    constexpr Vec2 topLeft{10, 300};
    constexpr float scale = 1.5f;
    const auto painted = [&] {
        show({TextDraw{line, topLeft, scale}});
        return std::vector<Pixel>(painter.canvas().row(0), painter.canvas().row(screenSize));
    };

    pictures::dropUnusedAfterNextFrame();
    show({});
    // Each frame lacks one character, which it makes as it draws it.
    for (std::size_t index = 0; index < pieces.size(); ++index)
        show({TextDraw{layoutText(pieces[index], {.size = 20}), topLeft + Vec2{line->glyphs[index].x * scale, 0},
                       scale}});
    const std::vector<Pixel> oneByOne = painted();

    pictures::dropUnusedAfterNextFrame();
    show({});
    EXPECT_EQ(painted(), oneByOne);
    // Two blank frames would be equal as well. The first pixel is background, so at least a
    // thousand others must differ from it to prove that text was painted.
    EXPECT_GT(std::ranges::count_if(oneByOne, [&](Pixel pixel) { return pixel != oneByOne.front(); }), 1000);
}

/// Paints with a software painter as it would without seeing the frame first, so that each scaled tile is made as it
/// is stamped.
class OneTileAtATime : public Painter {
public:
    // Keeps only a reference, so the wrapped painter must outlive this one; the test declares it
    // first for that reason.
    explicit OneTileAtATime(SoftwarePainter& painter) : painter_(painter) {}

    void beginFrame(int width, int height) override { painter_.beginFrame(width, height); }
    void endFrame() override { painter_.endFrame(); }
    void setClip(Rect area) override { painter_.setClip(area); }
    void fill(Rect area, Color color) override { painter_.fill(area, color); }
    void line(Vec2 from, Vec2 to, float width, Color color) override { painter_.line(from, to, width, color); }
    void stamp(const Bitmap& bitmap, const Stamp& stamp) override { painter_.stamp(bitmap, stamp); }

private:
    SoftwarePainter& painter_;
};

TEST_F(Painting, TilesMadeTogetherPaintAsThoseMadeOneByOneAndOnlyWherePainted) {
    const Sprite poster("poster");
    const Sprite quarters("quarters");
    DrawList list;
    for (const DrawCommand& command : std::initializer_list<DrawCommand>{
             SpriteDraw{poster, {-150.5f, -100, 1000, 900}},
             SpriteDraw{poster, {20, 330, 240, 250}, {1, 1, 1, 0.7f}, 0, true, true},
             SpriteDraw{quarters, {300, 20, 280, 300}, {}, 0, true},
             SpriteDraw{quarters, {300, 330, 280, 120}, {0.5f, 1, 1, 1}, 0, false, false, {0.25f, 0, 0.75f, 0.5f}},
             PushClip{{100, 100, 150, 400}}, SpriteDraw{Sprite("checks"), {0, 0, 400, 390}}, PopClip{},
             SlicedDraw{Sprite("tiled"), {20, 460, 560, 100}, 3}})
        list.add(command);
    const Rect whole{0, 0, screenSize, screenSize};
    // Areas smaller than the screen, as a partial repaint passes them. Tiles outside them are not
    // needed and must not be scaled.
    const std::vector<Rect> someAreas{{0, 0, 120, 600}, {250, 280, 300, 60}, {400, 500, 30, 30}};

    for (const std::vector<Rect>& areas : {std::vector{whole}, someAreas}) {
        // Both painters are new for each set of areas, so their counts of scaled tiles start from
        // nothing and can be compared.
        SoftwarePainter oneByOne;
        OneTileAtATime serially(oneByOne);
        paint(list, {screenSize, screenSize}, serially, areas);
        SoftwarePainter together;
        paint(list, {screenSize, screenSize}, together, areas);

        // Makes sure that the commands really split into many tiles, without which equal counts
        // would prove little.
        EXPECT_GT(oneByOne.scaledCount(), areas.size() > 1 ? 10u : 20u);
        // Making tiles ahead must not make one that is never stamped, or the painter that sees the
        // whole frame would count more than the one going stamp by stamp.
        EXPECT_EQ(together.scaledCount(), oneByOne.scaledCount()) << areas.size();
        EXPECT_EQ(together.scaledBytes(), oneByOne.scaledBytes()) << areas.size();
        EXPECT_TRUE(std::equal(together.canvas().row(0), together.canvas().row(screenSize), oneByOne.canvas().row(0)))
            << areas.size();
    }
}

TEST_F(Painting, ANewSceneLetsGoOfTheLargePicturesItDoesNotDrawAndKeepsTheSmallOnes) {
    const Sprite small("checks");
    const Sprite large("poster");
    pictures::dropUnusedAfterNextFrame();
    show({});
    show({SpriteDraw{small, {0, 0, 100, 100}}, SpriteDraw{large, {0, 0, 590, 590}}});
    EXPECT_THAT(pictures::heldLevels(small), ElementsAre(1));
    // Half of 720 is 360, too small for 590, so the poster is held at full size: 518,400 pixels
    // against 16,384 for the checks halved to 128.
    EXPECT_THAT(pictures::heldLevels(large), ElementsAre(0));

    pictures::dropLargeUnusedAfterNextFrame();
    show({});
    // The empty frame draws neither picture, so what decides is size alone: the small one stays
    // for a later scene.
    EXPECT_THAT(pictures::heldLevels(small), ElementsAre(1));
    EXPECT_THAT(pictures::heldLevels(large), ElementsAre());
}

TEST_F(Painting, WhatASceneFirstDrewIsReadAgainAheadOfItsReturnAndPaintsAsBefore) {
    const Sprite large("poster");
    const Sprite small("checks");
    const auto shown = [&] {
        show({SpriteDraw{large, {0, 0, 590, 590}}, SpriteDraw{small, {0, 0, 100, 100}}});
        return std::vector<Pixel>(painter.canvas().row(0), painter.canvas().row(screenSize));
    };
    pictures::dropUnusedAfterNextFrame();
    show({});
    pictures::readAhead("map");
    show({});
    EXPECT_THAT(pictures::heldLevels(large), ElementsAre()) << "nothing is remembered of a scene not yet shown";

    // Naming the scene ties what its first frame draws to that name, which a later readAhead with
    // the same name looks up.
    pictures::dropLargeUnusedAfterNextFrame("map");
    const std::vector<Pixel> before = shown();
    // The next scene starts with a frame that does not draw the poster, so the poster goes and
    // there is something to read ahead.
    pictures::dropLargeUnusedAfterNextFrame("title");
    show({});
    EXPECT_THAT(pictures::heldLevels(large), ElementsAre());
    EXPECT_THAT(pictures::heldLevels(small), ElementsAre(1));

    // Kept at a frame painted once read, though nothing draws it.
    pictures::readAhead("map");
    // Reading goes on beside the frames, and what has been read is taken up when a frame is
    // painted, so the loop has to keep painting. The bound of 5,000 turns makes a reading that
    // never ends fail the test instead of hanging it.
    for (int frame = 0; frame < 5'000 && pictures::heldLevels(large).empty(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        show({});
    }
    EXPECT_THAT(pictures::heldLevels(large), ElementsAre(0));
    pictures::dropLargeUnusedAfterNextFrame("map");
    EXPECT_EQ(shown(), before);

    // A new scene's first frame waits for what is being read, and lets go of it if it does not draw it. Once read,
    // nothing more is read until the scene shows again.
    pictures::dropLargeUnusedAfterNextFrame("title");
    show({});
    pictures::readAhead("map");
    pictures::dropLargeUnusedAfterNextFrame("title");
    show({});
    EXPECT_THAT(pictures::heldLevels(large), ElementsAre());
    pictures::readAhead("map");
    show({});
    EXPECT_THAT(pictures::heldLevels(large), ElementsAre());
}

TEST_F(Painting, PicturesReadWhileFramesGoOnPaintAsThoseMadeForTheFrameAndAMissingFileIsNotWaitedFor) {
    addSprite("lost", 16, [](int, int) { return red; });
    // The sprite stays known while its file is gone, which is a different case from a sprite that
    // was never added.
    std::filesystem::remove(folder / "sprites" / "lost.png");
    DrawList list;
    for (const DrawCommand& command : std::initializer_list<DrawCommand>{
             SpriteDraw{Sprite("poster"), {0, 0, 590, 590}}, SpriteDraw{Sprite("checks"), {0, 0, 100, 100}},
             SpriteDraw{Sprite("quarters"), {150, 0, 50, 50}}})
        list.add(command);
    const auto painted = [&] {
        paint(list, {screenSize, screenSize}, painter);
        return std::vector<Pixel>(painter.canvas().row(0), painter.canvas().row(screenSize));
    };
    const std::vector<Pixel> madeForTheFrame = painted();

    pictures::dropUnusedAfterNextFrame();
    show({});
    // Starts the reading without painting, so the loop below only waits and no frame takes part.
    startReadingPicturesOf(list, {screenSize, screenSize});
    for (int wait = 0; wait < 5'000 && pictures::beingRead(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // What follows presumes that reading has ended, so the test stops here if it has not.
    ASSERT_FALSE(pictures::beingRead());
    // Kept before anything draws them.
    EXPECT_THAT(pictures::heldLevels(Sprite("poster")), ElementsAre(0));
    EXPECT_THAT(pictures::heldLevels(Sprite("checks")), ElementsAre(1));
    EXPECT_EQ(painted(), madeForTheFrame);

    DrawList lost;
    lost.add(SpriteDraw{Sprite("lost"), {0, 0, 50, 50}});
    startReadingPicturesOf(lost, {screenSize, screenSize});
    // There is no wait before this: a file that is not there must not leave anything pending, or a
    // frame would be held up by it.
    EXPECT_FALSE(pictures::beingRead());
}

TEST_F(Painting, WhatIsReadAheadForWindowsIsLetGoOfWithItsSceneUnlessDrawn) {
    const Sprite large("poster");
    const Sprite small("checks");
    std::vector<pictures::Level> levels;
    // Eight levels take the checks from 256 down to 2 pixels, which is more than one frame would
    // draw and enough that reading is still under way when the second round moves on.
    for (int halvings = 0; halvings < 8; ++halvings) {
        levels.push_back({large, halvings});
        levels.push_back({small, halvings});
    }
    // Once all is read, and while most is yet to be read.
    for (const bool read : {true, false}) {
        pictures::dropUnusedAfterNextFrame();
        show({});
        pictures::readAhead(levels);
        // The wait runs only in the first round; in the second the scene changes while levels are
        // still queued.
        for (int turn = 0; read && turn < 5'000 && pictures::readingAhead(); ++turn)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (read) {
            EXPECT_THAT(pictures::heldLevels(small), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
        }

        pictures::dropLargeUnusedAfterNextFrame("title");
        // This frame draws the checks at 128, one halving, so that level alone survives the change
        // of scene, even though the picture is small.
        show({SpriteDraw{small, {0, 0, 128, 128}}});
        EXPECT_FALSE(pictures::readingAhead()) << "nothing is left being read";
        EXPECT_THAT(pictures::heldLevels(large), testing::IsEmpty());
        EXPECT_THAT(pictures::heldLevels(small), ElementsAre(1));
    }
    EXPECT_THAT(loggedLines(LogLevel::warning), testing::IsEmpty())
        << "what was left unread is not taken as unreadable";
}

TEST_F(Painting, SlicedBordersKeepTheirWidthWhileTheMiddleStretchesOrRepeats) {
    show({SlicedDraw{Sprite("stretched"), {0, 0, 108, 50}}});
    // The middle of 8 pixels is stretched over 100, from x 4 to 104, so green gives way to blue at
    // 54: 14 is green and 94 is blue.
    EXPECT_THAT((std::array{at(3, 25), at(14, 25), at(94, 25), at(104, 25)}), ElementsAre(red, green, blue, red));

    show({SlicedDraw{Sprite("tiled"), {0, 0, 108, 50}}});
    // Repeated at its own size, the middle changes colour every 4 pixels from x 4 on. At 103 it is
    // 99 pixels in, which is 3 past the twelfth repeat and so green.
    EXPECT_THAT((std::array{at(4, 25), at(8, 25), at(12, 25), at(103, 25)}), ElementsAre(green, blue, green, green));
    // The border is what remains of 108 by 50 once the middle of 100 by 42 is taken out, 1,200
    // pixels.
    EXPECT_EQ(count(red), 108 * 50 - 100 * 42);

    // At a width of 5 the two borders of 4 cannot both fit; the plate must still fill its area
    // exactly and not spill over.
    show({SlicedDraw{Sprite("tiled"), {0, 0, 5, 50}}});
    EXPECT_EQ(count(black), screenSize * screenSize - 5 * 50);
}

TEST_F(Painting, ALineCoversEachPixelByItsDistanceFromIt) {
    const Color pale{0.9f, 0.8f, 0.5f, 1};
    const Color halfRed{1, 0, 0, 0.5f};
    const Rect whole{0, 0, screenSize, screenSize};
    struct Case {
        Vec2 from;
        Vec2 to;
        float width;
        Color color;
    };
    const Case lines[] = {
        {{50, 100.5f}, {550, 100.5f}, 12, pale},  {{300.3f, 20}, {300.3f, 580}, 7.5f, pale},
        {{20, 20}, {580, 580}, 9, halfRed},       {{10, 300}, {590, 347.6f}, 16.2f, pale},
        {{280, 10}, {310.4f, 590}, 5, halfRed},   {{200, 200}, {204, 203}, 14, pale},
        {{100, 500}, {500, 420}, 1.5f, pale},     {{420.7f, 30.2f}, {80.1f, 440.9f}, 30, halfRed},
        {{-4000, -3000}, {4600, 3500}, 11, pale}, {{-90000, 250}, {90000, 262}, 10, pale},
        {{590, 599}, {10, 1}, 2.4f, halfRed},
    };
    // Cover runs from none at half a pixel outside the edge to full at half a pixel inside. On the
    // edge itself it is 0.5 * 255, cut to 127.
    const auto cover = [](float depth) { return static_cast<Pixel>(std::clamp(depth + 0.5f, 0.0f, 1.0f) * 255); };
    for (const Case& line : lines) {
        // The painter is driven directly here, so the frame and the clip that paint would set up
        // have to be set by hand. Without a draw list, y counts from the top like the rows.
        painter.beginFrame(screenSize, screenSize);
        painter.setClip(whole);
        painter.fill(whole, Color::hex(grey));
        painter.line(line.from, line.to, line.width, line.color);
        int wrong = 0;
        for (int y = 0; y < screenSize; ++y) {
            for (int x = 0; x < screenSize; ++x) {
                const Vec2 middle{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                // Measured from the middle of the pixel to the segment and not to the endless
                // line, which rounds off both ends. The same formula must hold for lines that
                // start far outside the screen.
                const float depth = line.width / 2 - distanceToSegment(middle, line.from, line.to);
                const Pixel expected = pixels::over(pixels::faded(toPixel(line.color), cover(depth)), grey);
                wrong += painter.canvas().row(y)[x] != expected ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0) << line.from.x << "," << line.from.y << " to " << line.to.x << "," << line.to.y;
    }
}

TEST_F(Painting, AFrameIsPaintedOnBlackWhereItsFirstFillLeavesAnythingShowing) {
    const Color halfWhite{1, 1, 1, 0.5f};
    const std::pair<FillDraw, Pixel> firsts[] = {
        {{{0, 0, screenSize, screenSize}, Color::hex(blue)}, blue},
        {{{-10, -10, screenSize + 20, screenSize + 20}, Color::hex(green)}, green},
        {{{0, 0, screenSize, screenSize}, halfWhite}, 0xFF808080},
        {{{0, 1, screenSize, screenSize}, Color::hex(blue)}, black},
    };
    for (const auto& [fill, corner] : firsts) {
        // A red frame goes first, so anything left over from it would show as red or a reddish
        // blend in the corner.
        show({FillDraw{{0, 0, screenSize, screenSize}, Color::hex(red)}});
        show({fill});
        // The corner is the lowest row. A half-clear white gives 0x808080 only over black, and the
        // fill that starts at y 1 leaves that row black.
        EXPECT_EQ(at(0, 0), corner) << fill.area.y;
    }
}

TEST_F(Painting, ClipsNest) {
    const Rect all{0, 0, screenSize, screenSize};
    show({PushClip{{0, 0, 20, 20}}, FillDraw{all, Color::hex(red)}, PushClip{{10, 10, 50, 50}},
          LineDraw{{0, 0}, {100, 100}, 80, Color::hex(green)}, PopClip{}, PushClip{{90, 90, 5, 5}},
          SpriteDraw{Sprite("quarters"), all}, PopClip{}, PopClip{}, FillDraw{{50, 50, 3, 0.2f}, Color::hex(blue)}});
    // The outer clip lets through 20 by 20, of which the inner one gives 10 by 10 to the green
    // line, leaving 300 red. The clip at 90 lies outside the outer one, so the sprite adds no
    // blue. The last fill is 0.2 high yet still covers one row of 3 pixels.
    EXPECT_THAT((std::array{count(red), count(green), count(blue)}), ElementsAre(300, 100, 3));
}

TEST_F(Painting, TextStaysInItsMeasuredBoxAndAPaleTintGetsADarkerCopy) {
    const auto layout = layoutText("<color=#D8848D>商尊 Quellmark</color>", {.size = 20});
    const TextDraw text{layout, {10, 200}, 3};
    show({text});
    const auto inked = screenSize * screenSize - count(black);
    EXPECT_GT(count(0xFFD8848D), 1000);
    // The written tint has red 216 and green 132, and 216 is not above 2 * 132 + 8, so neither it
    // nor its blends with black count. Only the darker copy, with relatively more red, does.
    const auto deeperRed = [](Pixel pixel) { return (pixel >> 16 & 0xFF) > 2 * (pixel >> 8 & 0xFF) + 8; };
    EXPECT_GT(std::count_if(painter.canvas().row(0), painter.canvas().row(screenSize), deeperRed), 100);

    // Clipped to the measured box, with one pixel to spare on the right, the text must keep as
    // many inked pixels as before. The box hangs down from y 200, as topLeft is its upper edge.
    show({PushClip{{10, 200 - layout->size.y * 3, layout->size.x * 3 + 1, layout->size.y * 3}}, text});
    EXPECT_EQ(screenSize * screenSize - count(black), inked);
}

TEST_F(Painting, OnPaperAColourThatWouldNotReadThereIsDrawnInItsPaperInk) {
    const std::pair<Pixel, Pixel> inks[]{{0xFFD8848D, 0xFF8E3A48}, {0xFF986A4F, 0xFF896047}, {0xFF878787, 0xFF5E4A38}};
    for (const auto& [written, drawn] : inks) {
        const auto layout =
            layoutText(fmt::format("<color=#{:06X}>商尊 Quellmark</color>", written & 0xFFFFFF), {.size = 20});
        show({TextDraw{.layout = layout, .topLeft = {10, 200}, .scale = 3, .onPaper = true}});
        EXPECT_GT(count(drawn), 1000) << std::hex << written;
        // Not one pixel may keep the written colour, which also rules out a copy of the text drawn
        // in it underneath.
        EXPECT_EQ(count(written), 0) << std::hex << written;
    }
}

// A figure that is not a number, an absurd width and a PopClip with nothing pushed must each be
// passed over without harm to the rest of the frame.
TEST_F(Painting, MissingSpritesAndSenselessFiguresDrawNothing) {
    const float nan = std::nanf("");
    show({SpriteDraw{Sprite("absent"), {0, 0, 9, 9}}, SlicedDraw{Sprite("absent"), {0, 0, 9, 9}},
          SpriteDraw{Sprite("quarters"), {nan, 0, 9, 9}}, SlicedDraw{Sprite("tiled"), {0, 0, 1e20f, 9}},
          LineDraw{{0, 0}, {nan, nan}}, TextDraw{layoutText("商", {}), {nan, 9}}, PopClip{}});
    EXPECT_EQ(count(black), screenSize * screenSize);
    // The sprite is drawn twice here, plain and sliced, yet is listed and warned of once.
    EXPECT_THAT(missingSprites(), ElementsAre("absent"));
    EXPECT_THAT(loggedLines(LogLevel::warning), ElementsAre("missing sprite absent"));
}

TEST_F(Painting, AFramePaintedOverTheLastWhereItChangedEqualsAWholePaint) {
    const Sprite quarters("quarters");
    const auto text = layoutText("<color=#D8848D>商</color>Qu", {.size = 20});
    const Color pale{0.9f, 0.8f, 0.5f, 1};
    const Color halfBlue{0, 0, 1, 0.5f};
    const Rect clip{100, 100, 200, 200};
    // Each frame is painted over the one before, on a backdrop that stays as it is.
    const std::pair<std::vector<DrawCommand>, std::vector<DrawCommand>> changes[] = {
        {{TextDraw{text, {200, 300}, 2, pale, {0, 0, 0, 1}, 3, 30}},
         {TextDraw{text, {200.3f, 300}, 2, pale, {0, 0, 0, 1}, 3, 30}}},
        {{TextDraw{text, {150, 300}, 3, pale, {0, 0, 0, 1}, 2}}, {TextDraw{text, {150, 310.6f}, 3, pale}}},
        {{LineDraw{{200, 200}, {300, 260}, 12, pale}}, {LineDraw{{200.5f, 200}, {300, 261.5f}, 12, pale}}},
        {{SpriteDraw{quarters, {200, 200, 60, 40}, pale, 45}}, {SpriteDraw{quarters, {200.4f, 200, 60, 40}, pale, 50}}},
        {{SpriteDraw{quarters, {200, 200, 60, 40}}}, {SpriteDraw{quarters, {200, 200, 60, 40}, halfBlue}}},
        {{SpriteDraw{quarters, {200, 200, 60, 40}}}, {SpriteDraw{quarters, {200, 200, 60, 40}, {}, 0, true}}},
        {{SpriteDraw{quarters, {200, 200, 60, 40}}},
         {SpriteDraw{quarters, {200, 200, 60, 40}, {}, 0, false, false, {0.5f, 0, 0.5f, 1}}}},
        {{SpriteDraw{quarters, {-30.5f, 200, 60, 40}}}, {SpriteDraw{quarters, {-31, 200.5f, 60, 40}}}},
        {{FillDraw{{250.2f, 200, 0.2f, 80}, pale}}, {FillDraw{{251.7f, 200, 0.2f, 80}, pale}}},
        {{SlicedDraw{Sprite("tiled"), {200, 200, 60, 40}, 2}}, {SlicedDraw{Sprite("tiled"), {200, 200, 61, 40}, 2.5f}}},
        {{PushClip{clip}, FillDraw{{0, 0, 600, 600}, halfBlue}, PopClip{}},
         {PushClip{grown(clip, 10)}, FillDraw{{0, 0, 600, 600}, halfBlue}, PopClip{}}},
        {{PushClip{clip}, PushClip{{150, 150, 20, 20}}, FillDraw{{0, 0, 600, 600}, pale}, PopClip{}, PopClip{}},
         {PushClip{grown(clip, -60)}, PushClip{{150, 150, 20, 20}}, FillDraw{{0, 0, 600, 600}, pale}, PopClip{},
          PopClip{}}},
        {{FillDraw{{200, 200, 50, 50}, pale}, FillDraw{{220, 220, 50, 50}, halfBlue}},
         {FillDraw{{220, 220, 50, 50}, halfBlue}, FillDraw{{200, 200, 50, 50}, pale}}},
        {{TextDraw{text, {200, 300}, 2, pale}}, {TextDraw{layoutText("商Qu", {.size = 20}), {200, 300}, 2, pale}}},
    };
    // The changing commands stand between a chequered picture beneath and a green square on top,
    // so a partial repaint must bring back every layer in its order and not just the command that
    // changed.
    const auto framed = [](const std::vector<DrawCommand>& commands) {
        DrawList list;
        list.add(FillDraw{{0, 0, screenSize, screenSize}, Color::hex(grey)});
        list.add(SpriteDraw{Sprite("checks"), {180, 180, 100.5f, 100.5f}});
        for (const DrawCommand& command : commands)
            list.add(command);
        list.add(FillDraw{{400, 400, 30, 30}, Color::hex(green)});
        return list;
    };
    const Rect whole{0, 0, screenSize, screenSize};
    // After a frame that was stretched, as while zooming, the next is painted whole and finely.
    for (const bool stretchedBefore : {false, true}) {
        int index = 0;
        for (const auto& [before, after] : changes) {
            // A new repainter has no earlier frame, so each pair starts from its own first paint.
            Repainter byChanges;
            byChanges.painter().setRoughScaling(stretchedBefore);
            byChanges.paint(framed(before), {screenSize, screenSize});
            byChanges.painter().setRoughScaling(false);
            // The paint returns the areas it painted; the whole screen as the single area means
            // that it did not go by the changes.
            const bool inPart = byChanges.paint(framed(after), {screenSize, screenSize}) != std::vector{whole};
            EXPECT_EQ(inPart, !stretchedBefore) << index;
            // The reference is painted whole by another painter, so an area that was wrongly left
            // out shows up as a difference.
            paint(framed(after), {screenSize, screenSize}, painter);
            EXPECT_TRUE(
                std::equal(painter.canvas().row(0), painter.canvas().row(screenSize), byChanges.canvas().row(0)))
                << index << (stretchedBefore ? " after a stretched frame" : "");
            ++index;
        }
    }
}

TEST_F(Painting, APictureCreepingByFractionsOfAPixelIsRepaintedOnlyWhenItReachesTheNextOne) {
    const Sprite quarters("quarters");
    const Rect clip{100, 100, 200, 200};
    Repainter byChanges;
    int unchanged = 0;
    for (int step = 0; step < 40; ++step) {
        // Creeps from 0 to 11.7 in steps of 0.3, so that several steps pass before a picture
        // reaches the next pixel.
        const float creep = 0.3f * static_cast<float>(step);
        DrawList list;
        list.add(FillDraw{{0, 0, screenSize, screenSize}, Color::hex(grey)});
        // One crosses the edge of its clip, one is scaled, one is laid as it is.
        list.add(PushClip{clip});
        list.add(SpriteDraw{quarters, {39.6f + creep, 150, 60.3f, 40}});
        list.add(PopClip{});
        list.add(SpriteDraw{quarters, {300.6f + creep, 320.2f, 33.5f, 20}, {1, 1, 1, 0.6f}});
        list.add(SpriteDraw{quarters, {400.6f + creep, 100.4f, 16, 16}});
        // An empty list of areas means that the frame was found to be the same as the one before
        // and nothing was painted.
        unchanged += byChanges.paint(list, {screenSize, screenSize}).empty() ? 1 : 0;
        paint(list, {screenSize, screenSize}, painter);
        // Compared at every step, so a repaint saved when a pixel did change would be caught at
        // once.
        EXPECT_TRUE(std::equal(painter.canvas().row(0), painter.canvas().row(screenSize), byChanges.canvas().row(0)))
            << step;
    }
    // Most steps leave every picture on the pixels it stood on.
    EXPECT_GT(unchanged, 20);
}

/// What a cache keeps in the tests of it: entries of a hundred bytes, known by a number.
struct KeptKey {
    int id = 0;
    bool operator==(const KeptKey&) const = default;
    // Each id hashes to itself, and equality compares the id alone.
    std::size_t hash() const { return static_cast<std::size_t>(id); }
};
struct KeptValue {
    std::size_t bytes() const { return 100; }
};
using KeptCache = FrameCache<KeptKey, KeptValue>;

// Over its budget the cache lets go of what has gone unused longest, down to three quarters of it. At a frame's end it
// spares what that frame used; between frames, as when something read ahead is added, also what the last one used.
TEST(KeptFromFrameToFrame, OverTheBudgetWhatWentUnusedLongestGoesFirst) {
    // Looks with peek, which gives null for what is not held, whereas get would make the missing
    // entry.
    const auto held = [](const KeptCache& cache, std::initializer_list<int> ids) {
        return std::ranges::all_of(ids, [&](int id) { return cache.peek({id}) != nullptr; });
    };
    // Four, each used by a frame of its own, make the budget.
    const auto fill = [&](KeptCache& cache) {
        for (int id = 1; id <= 4; ++id) {
            cache.get({id}, [] { return KeptValue{}; });
            cache.endFrame();
        }
        // The budget is set to exactly what is held, so a single further entry goes over it. Until
        // then the budget of 1 << 20 is far too large for anything to go.
        cache.setBudget(cache.bytes());
    };

    KeptCache atTheEnd(1 << 20);
    fill(atTheEnd);
    atTheEnd.get({5}, [] { return KeptValue{}; });
    atTheEnd.get({1}, [] { return KeptValue{}; });
    // Five entries exceed a budget of four, and three quarters of it is three. The frame used 5
    // and 1, so one place remains, and it goes to 4, which was used later than 2 and 3.
    atTheEnd.endFrame();
    EXPECT_TRUE(held(atTheEnd, {1, 4, 5})) << "what the frame used, and the one unused least long";
    EXPECT_FALSE(held(atTheEnd, {2}) || held(atTheEnd, {3})) << "the longest unused, down to three";

    KeptCache between(1 << 20);
    fill(between);
    between.add({5}, KeptValue{});
    between.add({6}, KeptValue{});
    // Six entries have to come down to three with no frame ended since 4 was used. That one and
    // the two just added are spared, so 1, 2 and 3 go.
    between.keepWithinBudget();
    EXPECT_TRUE(held(between, {4, 5, 6})) << "what the last frame used, and what was just added";
    EXPECT_FALSE(held(between, {1}) || held(between, {2}) || held(between, {3})) << "the longest unused";
}

// What is added before the first frame has ended, and is never used, goes first as it would at any later frame.
TEST(KeptFromFrameToFrame, WhatIsAddedAtTheFirstFrameAndNeverUsedIsNotKeptLongest) {
    KeptCache cache(1 << 20);
    cache.add({1}, KeptValue{});
    for (int id = 2; id <= 5; ++id) {
        cache.endFrame();
        cache.get({id}, [] { return KeptValue{}; });
    }
    // One byte less than what is held forces the trim at the next end of a frame. Entries 2 to 5
    // were each used by a frame, so 1 has to be the first to go.
    cache.setBudget(cache.bytes() - 1);
    cache.endFrame();
    EXPECT_EQ(cache.peek({1}), nullptr) << "added before any frame used anything, and never used since";
}

} // namespace
} // namespace engine

/*
 * Holds the OpenGL painter to the result of the software painter. Each command is painted alone by
 * both, and compare gives the largest channel difference with its place, so that a failure says
 * which shape went wrong, at which shift and where. A last test shows that the offscreen renderer
 * overrides what the environment asks of SDL.
 */
#include "engine/offscreen_gpu.h"
#include "engine/render/software_painter.h"
#include "engine/test_assets.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

constexpr Pixel ink = 0xFF402010;
constexpr Pixel paper = 0xFFF0E0C0;
constexpr screen::Resolution screenSize{200, 120};

/// The largest difference of a colour channel between the two frames, and where it is.
struct Difference {
    int most = 0;
    int x = 0;
    int y = 0;
};

Difference compare(const Bitmap& one, const Bitmap& other) {
    Difference difference;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            // The shifts 0, 8 and 16 take blue, green and red; alpha in the top byte is not
            // compared. The size of the first frame sets the loops, so the other must be at least
            // as large.
            for (int shift = 0; shift < 24; shift += 8) {
                const int apart = std::abs(static_cast<int>(one.row(y)[x] >> shift & 0xFF) -
                                           static_cast<int>(other.row(y)[x] >> shift & 0xFF));
                if (apart > difference.most)
                    difference = {apart, x, y};
            }
        }
    }
    return difference;
}

class GpuPainting : public WithOwnAssets {
protected:
    GpuPainting() {
        // A plate with an outline one pixel wide, as the map's labels have.
        const auto outlined = [](int x, int y) { return std::min({x, y, 15 - x, 15 - y}) == 0 ? ink : paper; };
        addSprite("plate", 16, outlined, "4 4 4 4 0 0.5 0.5");
    }

    OffscreenGpu gpu{screenSize};
};

TEST_F(GpuPainting, OutlinesAndLinesLandOnThePixelsThatTheSoftwarePainterPaints) {
    const Sprite plate("plate");
    const Color dark = Color::hex(ink);
    const TextLayoutPtr text = layoutText("Quellmark 商尊", {.size = 14});
    // Fractions on either side of a half bring out any difference in how the two painters round an
    // edge to a pixel.
    for (const Vec2 shift : {Vec2{0, 0}, Vec2{0.3f, 0.5f}, Vec2{0.5f, 0.7f}, Vec2{0.7f, 0.2f}}) {
        const std::pair<const char*, DrawCommand> cases[] = {
            {"a sliced plate", SlicedDraw{plate, {10 + shift.x, 20 + shift.y, 60.4f, 23.7f}}},
            {"a plate at its size", SpriteDraw{plate, {100 + shift.x, 30 + shift.y, 16, 16}}},
            {"a stretched plate", SpriteDraw{plate, {130 + shift.x, 30 + shift.y, 40.6f, 32.2f}}},
            {"a level line", LineDraw{{10, 80.5f + shift.y}, {190, 80.5f + shift.y}, 1, dark}},
            {"an upright line", LineDraw{{20.5f + shift.x, 60}, {20.5f + shift.x, 110}, 1, dark}},
            {"a slanting line", LineDraw{{30, 60 + shift.y}, {180, 100}, 1, dark}},
            {"outlined text", TextDraw{text, {10 + shift.x, 115 + shift.y}, 1, Color::hex(paper), dark, 1}},
        };
        for (const auto& [what, command] : cases) {
            DrawList list;
            list.add(command);
            SoftwarePainter software;
            paint(list, screenSize, software);
            const Difference difference = compare(gpu.paint(list), software.canvas());
            // A difference of 2 leaves room for rounding in the blending only. An outline one
            // pixel off would show far more, as ink and paper are at least 176 apart in each
            // channel.
            EXPECT_LE(difference.most, 2) << what << " shifted by " << shift.x << ", " << shift.y << ", at "
                                          << difference.x << ", " << difference.y;
        }
    }
}

TEST(PaintingOffscreen, IsOnOpenGlWhateverTheShellAsksOfSdl) {
    // A desktop session names its own video driver, and a player may have asked for the software renderer.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    OffscreenGpu gpu{screenSize};
    DrawList list;
    list.add(FillDraw{{10, 10, 20, 20}, Color::hex(ink)});
    // The fill counts from the bottom and rows from the top: y from 10 to 30 on a screen 120 high
    // is rows 90 to 109, so row 100 lies inside.
    EXPECT_EQ(gpu.paint(list).row(100)[15], ink);
}

} // namespace
} // namespace engine

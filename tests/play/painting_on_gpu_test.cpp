#include "engine/offscreen_gpu.h"
#include "frontend/saves/game_manager.h"
#include "support/in_game_test.h"

#include <malloc.h>

namespace {

/// What this process has allocated and not freed, OpenGL's textures in software included. Its resident memory, which
/// also holds pages that were freed, changes by tens of megabytes between two trips alike.
std::size_t heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

class PaintingOnGpu : public InGameTest {
protected:
    static constexpr engine::screen::Resolution size{1280, 720};

    PaintingOnGpu() : InGameTest({.language = "EN", .size = size}) { GameManager::SaveGame(1); }

    /// What the painter holds once a scene has shown for a while.
    struct Held {
        std::size_t textures = 0;
        std::size_t textureBytes = 0;

        bool operator==(const Held&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Held& held) {
            return out << held.textures << " textures of " << held.textureBytes << " bytes";
        }
    };

    Held paintAWhile() {
        for (int frame = 0; frame < 3; ++frame) {
            gpu.paint(player.picture());
            player.frames();
        }
        return {gpu.painter().textureCount(), gpu.painter().textureBytes()};
    }

    OffscreenGpu gpu{size};
};

TEST_F(PaintingOnGpu, TexturesGoWithTheirPicturesSoTripsToTheTitleAndBackHoldTheMemorySteady) {
    constexpr int trips = 6;
    std::vector<Held> onTitle;
    std::vector<Held> inGame;
    std::vector<std::size_t> heapInGame;
    for (int trip = 0; trip < trips; ++trip) {
        player.click("settingButton");
        player.click("titleButton");
        player.waitForScene("Cover");
        onTitle.push_back(paintAWhile());
        player.click("ResumeButton");
        player.waitForScene("GameScene");
        player.seconds(1);
        inGame.push_back(paintAWhile());
        heapInGame.push_back(heapInUse());
    }
    // The first trip also brings the glyphs of both scenes' texts, which outlast a scene, and their textures with them.
    EXPECT_THAT(std::vector(onTitle.begin() + 1, onTitle.end()), testing::Each(onTitle[1]));
    EXPECT_THAT(std::vector(inGame.begin() + 1, inGame.end()), testing::Each(inGame[1]));
#ifndef __SANITIZE_ADDRESS__ // The sanitizers keep the heap in their own way.
    constexpr std::size_t slack = 4 << 20;
    EXPECT_LT(heapInGame.back(), heapInGame[1] + slack);
#endif
}

} // namespace

#include "engine/render/draw_list.h"
#include "engine/render/pictures.h"
#include "engine/scene/scene.h"
#include "support/in_game_test.h"

namespace {

/// The game in a window, each frame put on it as the real program does.
class BackToTitle : public InGameTest {
protected:
    BackToTitle() : InGameTest({.language = "EN", .size = {1280, 720}, .window = true}) {
        player.waitUntil([&] { return player.showsTheScene(); }, "the map on the window");
    }

    bool drawsTheBackground() {
        return std::ranges::any_of(player.picture().commands(), [&](const engine::DrawCommand& command) {
            const auto* draw = std::get_if<engine::SpriteDraw>(&command);
            return draw != nullptr && draw->sprite == background;
        });
    }

    const engine::Sprite background{"Image/cover/title"};
};

TEST_F(BackToTitle, TheTitleWaitsOffTheWindowForItsBackgroundAndTakesNoClickMeanwhile) {
    player.click("settingButton");
    player.seconds(1);
    player.press("titleButton");
    const engine::DrawList map = player.picture();
    player.release();
    ASSERT_EQ(engine::sceneName(), "Cover");
    ASSERT_TRUE(engine::pictures::heldLevels(background).empty());

    // Where Load Game is on the title, which the window does not show yet.
    player.press("LoadButton");
    ASSERT_FALSE(player.showsTheScene()) << "the background was read before the press";
    EXPECT_TRUE(player.picture() == map);
    player.release();
    player.waitUntil([&] { return player.showsTheScene(); }, "the title on the window");
    // Read before the title's first frame is painted, which so waits for nothing.
    EXPECT_FALSE(engine::pictures::heldLevels(background).empty());
    EXPECT_TRUE(drawsTheBackground());
    player.seconds(1);
    EXPECT_FALSE(player.isShown("SaveDataWindow"));

    player.click("LoadButton");
    EXPECT_TRUE(player.isShown("SaveDataWindow"));
}

} // namespace

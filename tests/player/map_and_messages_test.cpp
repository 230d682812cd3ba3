/*
 * Checks the player's reading of messages and tapping of cities while the scene is still changing.
 * Alerts are timed to open just before or as a page is turned, and city taps are made while
 * another city's button is popping up. The timing cases step through successive frames, because a
 * fault may show in one frame and not in the next. A message must be read once, and a tap must
 * reach its city or fail with the reason.
 */
#include "core/services/alerts.h"
#include "core/services/dialogue.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "core/state/session.h"
#include "engine/platform/screen.h"
#include "engine/scene/tween.h"
#include "engine/world/camera.h"
#include "support/in_game_test.h"
#include "travel/map/move_button.h"

#include <algorithm>
#include <fmt/ranges.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class OnTheMap : public InGameTest {
protected:
    OnTheMap() : InGameTest({.language = "CN", .size = {1280, 720}}) {}
};

// The page opens first but must be read second, since the alert lies in front of it by the time it
// can be turned.
TEST_F(OnTheMap, ReadsAnAlertThatOpensOverAPageBeforeThePage) {
    peopleWindowClass::addNewPeopleSay("银两不足", speaker::mentor);
    peopleWindowClass::openPeopleWindow();
    // As one that research finishes on the day that the page comes up, while the page waits to be turned.
    engine::after(0.05f, [] { showAlert("研学点不足"); });
    EXPECT_THAT(readMessages(), ElementsAre(trans("研学点不足"), trans("银两不足")));
}

/// Opens an alert `frames` frames after the page showing may be turned, as the pointer comes to turn it and presses.
void alertOnceThePageSettles(int frames) {
    // Schedules itself again until the page may be turned, and then counts down. With frames = 2
    // it runs twice more, with 1 and then 0, before the alert is shown. If the page cannot be
    // closed for a while, the count stands still.
    engine::after(0, [frames] {
        if (!session().notices.peopleWindow.CanClose || frames > 0)
            return alertOnceThePageSettles(session().notices.peopleWindow.CanClose ? frames - 1 : frames);
        showAlert("研学点不足");
    });
}

// Two pages and one alert make three messages. A press that is repeated because the alert came
// between would read the first page twice, and one that turns a page unseen would lose a message.
TEST_F(OnTheMap, ReadsAnAlertThatOpensAsThePageIsTurnedOnce) {
    for (int frames = 0; frames <= 3; ++frames) {
        SCOPED_TRACE(fmt::format("The alert opens {} frames after the page settles", frames));
        peopleWindowClass::addNewPeopleSay({"银两不足", "当前仅为城市浏览模式"}, speaker::mentor);
        peopleWindowClass::openPeopleWindow();
        alertOnceThePageSettles(frames);
        const std::vector<std::string> read = readMessages();
        EXPECT_EQ(std::ranges::count(read, trans("银两不足")), 1) << fmt::format("{}", fmt::join(read, " / "));
        EXPECT_EQ(read.size(), 3u) << fmt::format("{}", fmt::join(read, " / "));
    }
}

TEST_F(OnTheMap, TapsTheCityThatPickingANewHomeTakes) {
    player.click("familyButton");
    player.click("moveHouseButton");
    player.seconds(0.2f);
    player.tap("changan");
    EXPECT_EQ(player.text("comfirmMoveWindow//location/Text"), trans("changan"));
}

TEST_F(OnTheMap, TapsACityBesideAnotherCitysButtonOnlyOnceTheButtonStandsStill) {
    // Drags the map first and remembers where the camera then stands, so that each round can begin
    // from the same view.
    player.dragAt(engine::screen::size() / 2, engine::screen::size() / 2 + engine::Vec2{0, -300});
    const engine::Object eye = engine::Camera::main()->object();
    const engine::Vec3 panned = eye.position();
    // Xuchang's button pops up beside it, over Runan, and the map may glide to show it.
    constexpr int lastFrame = 12;
    for (int frames = 0; frames <= lastFrame; ++frames) {
        SCOPED_TRACE(fmt::format("Runan tapped {} frames after Xuchang", frames));
        // Removes the button left from the round before and undoes any glide of the camera, or
        // later rounds would start from a different scene.
        clickCity::cleanMoveButton();
        eye.setPosition(panned);
        player.frames();
        player.tap("xuchang");
        player.frames(frames);
        // Both results are right, depending on the frame: Runan is tapped and shows its own
        // button, or the tap is refused because Xuchang's button covers it.
        try {
            player.tap("runan");
            player.seconds(0.3f);
            EXPECT_TRUE(player.isShown("runan/Canvas/MoveButton"));
        } catch (const play::Failure& failure) {
            EXPECT_THAT(failure.what(), HasSubstr("covered by bigMap/cityFatherNode/xuchang/Canvas/MoveButton"));
        }
        // Checked after either result: a tap that landed on Xuchang's button would have sent the
        // player off.
        EXPECT_FALSE(game().canMove) << "set out for " << game().playerTargetCity;
    }
}

} // namespace

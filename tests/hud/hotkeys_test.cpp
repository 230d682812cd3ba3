/*
 * Presses the key listed for an action and checks what it does to the view, the speed, the borders
 * and the windows. pressKeyFor looks the action up in HotkeyInitData::Dic and sends the matching
 * key or right click, after which speed, view and distanceToCaravan read the result from the game
 * and the camera. The action names in the tests are the keys of that list and have to match it
 * exactly.
 */
#include "core/rules/static_data.h"
#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "engine/scene/scene.h"
#include "engine/world/camera.h"
#include "support/firms.h"
#include "support/in_game_test.h"
#include "travel/rules/journey.h"

#include <map>

using engine::Vec2;

namespace {

/// Keys are found through the list that the player reads, so a row that names the wrong key fails.
class Hotkeys : public InGameTest {
protected:
    // An action missing from the list makes at throw, which fails the test. Without secondsHeld
    // the key is only tapped; the panning tests hold it.
    void pressKeyFor(const std::string& action, float secondsHeld = 0) {
        // Only labels that differ from the key's own name need an entry; the others are passed on
        // as they are.
        const std::map<std::string, std::string> keyNames{{"+", "plus"}, {"-", "minus"}, {"ESC", "escape"}};
        const std::string& label = HotkeyInitData::Dic.at(action);
        if (label == "鼠标右键")
            player.rightClick();
        else
            player.key(keyNames.contains(label) ? keyNames.at(label) : label, secondsHeld);
        player.seconds(0.2f); // Some keys lock the map for a moment.
    }

    // A pause counts as 0 here, while gameSpeed itself may keep the speed to return to.
    static float speed() { return game().gamePause ? 0 : game().gameSpeed; }
    static Vec2 view() { return engine::Camera::main()->object().position().xy(); }
    static float distanceToCaravan() { return distance(view(), playerMoveClass::caravanPosition().xy()); }
};

TEST_F(Hotkeys, FourKeysPanTheMap) {
    for (const auto& [action, heading] :
         {std::pair{"镜头向上", Vec2{0, 1}}, {"镜头向左", {-1, 0}}, {"镜头向右", {1, 0}}, {"镜头向下", {0, -1}}}) {
        const Vec2 before = view();
        pressKeyFor(action, 0.4f);
        player.seconds(0.5f);
        const Vec2 moved = view() - before;
        // This must stop the test before the division below, which needs a length other than zero.
        ASSERT_GT(moved.length(), 1) << action;
        EXPECT_LT(distance(moved / moved.length(), heading), 0.01f) << action;
    }
}

TEST_F(Hotkeys, TheSpeedStepsBetweenItsEndsAndAPauseRemembersIt) {
    const float normal = staticData::normalSpeed;
    const float high = session().run.highSpeed;
    const std::string faster = "增加游戏速度", slower = "减少游戏速度", pause = "游戏暂停/恢复";
    // Each row holds an action and the speed expected after it, and each starts from the state the
    // row before left. Going faster stops at high, going slower ends in a pause, and the pause key
    // brings back the speed that was in use.
    const std::pair<std::string, float> steps[]{{faster, normal}, {faster, high},   {faster, high}, {pause, 0},
                                                {pause, high},    {slower, normal}, {pause, 0},     {pause, normal},
                                                {slower, 0},      {slower, 0}};
    for (int step = 0; const auto& [action, expected] : steps) {
        pressKeyFor(action);
        EXPECT_EQ(speed(), expected) << "step " << step;
        ++step;
    }
}

TEST_F(Hotkeys, TheBordersAreHiddenAndShown) {
    const engine::Object borders = engine::findInScene("bigMap")["boarderFatherNode"];
    const bool shown = borders.shown();
    pressKeyFor("边界隐藏/显示");
    EXPECT_NE(borders.shown(), shown);
    pressKeyFor("边界隐藏/显示");
    EXPECT_EQ(borders.shown(), shown);
}

TEST_F(Hotkeys, TheViewFindsTheCaravanOnceOrFollowsIt) {
    // Following has to be off first, otherwise the view could be drawn back to the caravan while
    // it is panned away.
    pressKeyFor("镜头跟随角色");
    ASSERT_FALSE(session().map.followPlayer);
    pressKeyFor("镜头向上", 0.4f);
    ASSERT_GT(distanceToCaravan(), 1);
    pressKeyFor("找到角色");
    player.seconds(1);
    EXPECT_LT(distanceToCaravan(), 0.01f);

    pressKeyFor("增加游戏速度");
    pressKeyFor("镜头向上", 0.4f);
    ASSERT_GT(distanceToCaravan(), 1);
    // Unlike finding the caravan, which is given a further second, following must have the view on
    // it within the short wait in pressKeyFor.
    pressKeyFor("镜头跟随角色");
    EXPECT_LT(distanceToCaravan(), 0.01f);
}

TEST_F(Hotkeys, EachWindowOpensOnTheBareMapOnlyAndARightClickClosesIt) {
    giveBranch(game().playerInCity);
    const std::pair<std::string, std::string> windows[]{
        {"商队窗口", "teamWindow"},         {"商品窗口", "goodMenuWindow"},  {"行囊窗口", "XingnangWindow"},
        {"家族窗口", "familyIndexWindow"},  {"城市浏览窗口", "emptyWindow"}, {"人员窗口", "choosePeopleWindow"},
        {"商号窗口", "shanghaoPageWindow"}, {"任务窗口", "renwuWindow"},     {"账本窗口", "zhangbenWindow"},
        {"图鉴窗口", "tujianWindow"},       {"设置", "settingWindow"}};
    for (const auto& [action, window] : windows) {
        pressKeyFor(action);
        readMessages();
        EXPECT_TRUE(player.isShown(window)) << action;
        // With a window open the speed key must do nothing, so the game stays paused.
        pressKeyFor("增加游戏速度");
        EXPECT_EQ(speed(), 0) << action;
        pressKeyFor("返回上级窗口");
        // A window left open would spoil the rounds that follow, so the test ends here instead of
        // going on.
        ASSERT_FALSE(player.isShown("windowFatherNode")) << action;
    }
}

} // namespace

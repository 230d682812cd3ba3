/*
 * Checks everything that speaks to the player: splitting text into pages, the kept histories,
 * windows and the back button, and the way alerts, dialogue and input mode follow one another.
 * Messages are queued first and shown by an explicit open or by the follow-up set in the session's
 * notices. Opening and closing take time, so many tests let fractions of a second pass before the
 * next key or check. The input mode decides who receives input and must return to its former value
 * once the messages are gone.
 */
#include "core/rules/ledger.h"
#include "core/services/alerts.h"
#include "core/services/dialogue.h"
#include "core/services/input_mode.h"
#include "core/services/side_messages.h"
#include "core/services/texts.h"
#include "core/services/window_stack.h"
#include "core/state/enum_names.h"
#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "core/state/records/side_message.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "engine/ui/inspect.h"
#include "engine/ui/layouts.h"
#include "support/in_game_test.h"

namespace {

using testing::ElementsAre;
using windowManagerClass::onlyOpenNewWindow;

std::string repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

// Fixes the layout for all the page checks: a Chinese line holds 37 characters, and a page two
// lines.
std::vector<std::string> pages(const std::string& text) {
    return TextSplit::Split(text, 46, 1700, 2);
}

using Pages = GameTest;

TEST_F(Pages, HoldTwoLinesAndNeverCutAColouredSpanOrAnEnglishWord) {
    const auto han = [](int count) { return repeated("商", count); };
    // The list runs backwards, with the last page first. Of 80 characters, 37 + 37 fill the page
    // read first, and the 6 left over form the page read last.
    EXPECT_THAT(pages(han(80)), ElementsAre(han(6), han(37) + "\n" + han(37)));
    // The second line takes 33 plain and 4 coloured characters. The other 6 coloured ones go on a
    // third line of the same page, because a span stays whole even if its page grows. The 5 plain
    // ones after it move to the next page.
    EXPECT_THAT(pages(han(70) + colored(han(10)) + han(5)),
                ElementsAre(han(5), han(37) + "\n" + han(33) + colored(han(4) + "\n" + han(6))));
    // Empty text still gives one page, so a caller has something to show.
    EXPECT_THAT(pages(""), ElementsAre(""));

    CoverClass::sysData.language = "EN";
    EXPECT_THAT(pages(repeated("silk ", 30)),
                ElementsAre(repeated("silk ", 4), repeated("silk ", 13) + "\n" + repeated("silk ", 13)));
}

using Histories = GameTest;

TEST_F(Histories, KeepOnlyTheLatestAndNoQuestionsOrRepeats) {
    // Adds 501 alerts but only 251 different side messages, as i / 2 gives nearly every number
    // twice. The alert "0" has to fall out, and of the side messages the list keeps 200.
    for (int i = 0; i <= 500; ++i) {
        alertWindowClass::addNewAlert(std::to_string(i));
        sideWindowClass::addNewSideMessage(std::to_string(i / 2));
    }
    // An alert with its own pair of buttons is a question and stays out of the history, so "500"
    // remains the last entry.
    alertWindowClass::addNewAlert("again?", "执行", "不执行");

    EXPECT_EQ(game().alertRecord.size(), 500);
    EXPECT_EQ(game().alertRecord.back().get(alertKey::content), "500");
    EXPECT_EQ(game().sideWindowListNew.size(), 200);
    // The memory against repeats is longer than the visible list: it still knows all 251 messages.
    EXPECT_EQ(session().notices.NoRepeatMessage.size(), 251);
}

TEST_F(Histories, KeepAMessageNoLongerThanALoadAccepts) {
    // A name that a damaged game brought along would otherwise make a message whose save is refused at its load.
    sideWindowClass::addNewSideMessage(repeated("商", sideWindowClass::longestMessage + 1));
    EXPECT_EQ(game().sideWindowListNew.back().get(sideMessage::message),
              repeated("商", sideWindowClass::longestMessage));
}

class Windows : public InGameTest {
protected:
    // Built below the window manager's own parent node, since the manager is later given windows
    // by name as well. The help text provides the help button that one test clicks.
    static engine::Object addWindow(const std::string& name) {
        return engine::buildLayout("<window name='" + name +
                                       "' title='提示' help='银两不足' width='900' height='500'/>",
                                   windowManagerClass::windowFatherNode());
    }

    // These are built after the base class, so the game and its window node already exist.
    engine::Object first = addWindow("first");
    engine::Object second = addWindow("second");
    engine::Object third = addWindow("third");
};

TEST_F(Windows, ThreeAndAHelpPanelCloseInOrderByRightClick) {
    onlyOpenNewWindow(first);
    windowManagerClass::openNewWindow(first, "second");
    onlyOpenNewWindow(third);
    player.click(third["titleBar/helpButton"]);

    // Ordered from the top down. Each window must be active before its turn and inactive after it,
    // so one press closes exactly one of them.
    for (const engine::Object top : {third["helpWindow"], third, second, first}) {
        EXPECT_TRUE(top.active()) << top.path();
        player.back();
        EXPECT_FALSE(top.active()) << top.path();
    }
    // The map gets its input back a moment after the last window closes, not at once.
    player.seconds(0.2f);
    EXPECT_EQ(session().map.touchMode, TouchMode::map);
}

TEST_F(Windows, BackIsRefusedUnderAnAlertAndOnAForbiddenWindow) {
    onlyOpenNewWindow(first);
    showAlert("one");
    // Called directly while the alert is up. The single check further down covers this refusal and
    // the one for the forbidden window.
    backButtonClass::backButtonStatic();
    closeAlerts();
    backButtonClass::AddForbidWindow("first");
    player.back();
    EXPECT_TRUE(first.active());

    // The way out for a forbidden window: it is named explicitly and closes in spite of the ban.
    backButtonClass::backForbidWindow("first");
    EXPECT_FALSE(first.active());
}

using Messages = InGameTest;

TEST_F(Messages, AKeyNeitherClosesAFreshAlertNorCarriesOnIntoTheDialogue) {
    peopleWindowClass::addNewPeopleSay("page");
    session().notices.alertWindow.afterAlert = AfterAlert::openDialogue;
    showAlert("alert");
    // Pressed at once, so the fresh alert ignores it. After 0.2 seconds a key does close it, and
    // the dialogue follows.
    player.key("space");
    EXPECT_TRUE(sees(player, "alert"));

    player.seconds(0.2f);
    player.key("enter");
    player.seconds(0.5f);
    // Half a second is still too early for the dialogue to be closed by a key; after another full
    // second it works.
    player.key("enter");
    EXPECT_TRUE(sees(player, "page"));

    player.seconds(1);
    player.key("enter");
    EXPECT_FALSE(isAnyWindowOpen());
}

TEST_F(Messages, CloseAllLeavesWhatIsUnreadOnScreenWithItsFollowUp) {
    peopleWindowClass::addNewPeopleSay({"one", "two"});
    alertWindowClass::addNewAlert("three");
    session().notices.peopleWindow.afterPeopleSay = AfterDialogue::openAlerts;
    peopleWindowClass::openPeopleWindow();
    // The close-all call must not swallow unread pages. The dialogue stays with both pages and
    // still leads to the alerts, which survive a second call in the same way.
    closeButtonClass::closeButtonFuncStatic();
    EXPECT_THAT(readDialogue(), ElementsAre("one", "two"));

    closeButtonClass::closeButtonFuncStatic();
    EXPECT_THAT(closeAlerts(), ElementsAre("three"));
}

TEST_F(Messages, AnOverlayGetsItsInputBackAfterAlerts) {
    onlyOpenNewWindow(windowName::emptyWindow);
    session().map.touchMode = TouchMode::overlay;
    showAlert("one");
    // With two alerts in a row, the mode to return to must remain the overlay's and not become the
    // one used while an alert is showing.
    showAlert("two");
    closeAlerts();
    player.seconds(0.3f);
    EXPECT_EQ(session().map.touchMode, TouchMode::overlay);
}

TEST_F(Messages, ADelayedInputModeWaitsOutItsTime) {
    session().map.touchMode = TouchMode::map;
    toolClass::delayChangeTouchmode(TouchMode::pickHome, 0.1f);
    // Half of the delay has passed, so the old mode must still hold. The next step brings the
    // total to 0.15 seconds, beyond the 0.1 asked for.
    player.seconds(0.05f);
    EXPECT_EQ(session().map.touchMode, TouchMode::map);
    player.seconds(0.1f);
    EXPECT_EQ(session().map.touchMode, TouchMode::pickHome);
}

TEST_F(Messages, DebtBringsTheRescueOnce) {
    // Leaves a balance of -1 whatever the starting money, so the rescue's 20,000 ends at 19,999.
    toolClass::addMoney(-game().money - 1, moneyType::treat);
    player.frames();
    EXPECT_EQ(readDialogue().size(), 4);
    EXPECT_EQ(closeAlerts().size(), 1);
    EXPECT_EQ(game().money, 19'999);

    // Back to -1, but the rescue does not come a second time and nothing is shown.
    toolClass::addMoney(-20'000, moneyType::treat);
    EXPECT_FALSE(isMessageShowing());
}

/// The dialogue's box lies over the foot of the HUD, on a desktop and on a wide phone.
class DialogueBox : public InGameTest, public testing::WithParamInterface<engine::Platform> {
protected:
    // The platform under test also selects the screen: a desktop in 16:9 or a much wider phone.
    DialogueBox()
        : InGameTest({.language = "EN",
                      .size = GetParam() == engine::Platform::Linux ? engine::screen::Resolution{1280, 720}
                                                                    : engine::screen::Resolution{2400, 1080},
                      .platform = GetParam()}) {}

    /// The pieces of the HUD that reach out from under the box.
    std::vector<std::string> besideTheBox() const {
        // Tolerance at the box's edges, so that tiny differences in position are not reported.
        constexpr float slack = 2;
        const engine::Rect box = *engine::screenArea(player.find("peopleWindow/bg"));
        std::vector<std::string> beside;
        for (const engine::Object piece : player.find("PCUI").children()) {
            const std::optional<engine::Rect> area = engine::screenArea(piece);
            // Pieces without an area on screen, and those that do not touch the box at all, are
            // left out. Only a piece partly covered by the box can look torn off.
            if (!area || area->intersection(box).empty())
                continue;
            if (area->x < box.x - slack || area->y < box.y - slack ||
                area->x + area->width > box.x + box.width + slack ||
                area->y + area->height > box.y + box.height + slack)
                beside.push_back(piece.name());
        }
        return beside;
    }
};

// The suite has no prefix, and each case is named after its platform.
INSTANTIATE_TEST_SUITE_P(, DialogueBox, testing::Values(engine::Platform::Linux, engine::Platform::Android),
                         [](const auto& platform) { return std::string(enumName(platform.param)); });

TEST_P(DialogueBox, HasNothingOfTheHudBesideItAndGivesTheMessagesBack) {
    peopleWindowClass::addNewPeopleSay({"one", "two"});
    peopleWindowClass::openPeopleWindow();
    // Both pages are checked because turning the page must not bring the HUD back. The click on
    // the second page ends the dialogue, and the side messages must then be visible again.
    for (int page = 0; page < 2; ++page) {
        player.seconds(0.5f);
        EXPECT_THAT(besideTheBox(), testing::IsEmpty()) << "on page " << page;
        player.click("buttonBg");
    }
    EXPECT_TRUE(player.isShown("sideWindow/Bg"));
}

} // namespace

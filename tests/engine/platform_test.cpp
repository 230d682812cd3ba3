/*
 * Checks the engine's platform layer through its free functions: random draws, date text, input,
 * ads and sound. The input tests queue events with post and then call beginStep, which takes in
 * part or all of the queue; queries such as wasPressed describe the step just begun. Random seeds,
 * the system language, the manual clock and held buttons live outside the tests, so a test sets
 * what it depends on. Ad callbacks and sound likewise move on only when a test runs the next
 * step's calls or advances the clock.
 */
#include "engine/audio/audio.h"
#include "engine/platform/ads.h"
#include "engine/platform/clock.h"
#include "engine/platform/input.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/random.h"
#include "engine/platform/system_events.h"
#include "engine/test_assets.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <climits>
#include <set>

namespace engine {
namespace {

using namespace input;
using testing::ElementsAre;

// Returns a set, so repeats vanish and the values come out ascending, which ElementsAre relies on.
// With three possible values, 200 draws miss one with negligible chance.
std::set<int> valuesDrawn(int min, int max) {
    std::set<int> values;
    for (int draw = 0; draw < 200; ++draw)
        values.insert(randomInt(min, max));
    return values;
}

TEST(Random, AnIntegerRangeLeavesOutItsTop) {
    seedRandom(1);
    EXPECT_THAT(valuesDrawn(-1, 2), ElementsAre(-1, 0, 1));
    // An empty range gives its bound instead of failing.
    EXPECT_THAT(valuesDrawn(4, 4), ElementsAre(4));
    // Reversed bounds count downwards: the first is still included and the second still left out,
    // so 5 to 3 gives 5 and 4.
    EXPECT_THAT(valuesDrawn(5, 3), ElementsAre(4, 5));
    // The width of this range does not fit in an int. 200 different values show that the draws
    // spread out; a single repeat would fail the check.
    EXPECT_EQ(valuesDrawn(INT_MIN, INT_MAX).size(), 200u);
}

TEST(Random, AScriptComesFirstAndLeavesTheSeededDrawsAsTheyWere) {
    seedRandom(7);
    const float unscripted = randomFloat(0, 1);

    seedRandom(7);
    scriptRandomInts({3, 10});
    EXPECT_EQ(randomInt(0, 10), 3);
    // The scripted 10 equals the excluded top, so it is refused rather than returned.
    EXPECT_THROW(randomInt(0, 10), std::logic_error);
    // Exact equality holds only if neither scripted draw advanced the seeded generator.
    EXPECT_EQ(randomFloat(0, 1), unscripted);
}

TEST(Clock, WritesDatesTheWayTheSystemLanguageDoes) {
    // 59 days lead from January 1 to February 29 in a leap year, and 3600 + 125 seconds add
    // 1:02:05 to a start at noon, giving 13:02:05.
    const Ticks afternoon = manualClockStart + (59 * 86400 + 3600 + 125) * ticksPerSecond;
    setSystemLanguage(languageOfLocale("en", "US"));
    EXPECT_EQ(formatDateTime(afternoon), "2/29/2024 1:02:05 PM");
    setSystemLanguage(languageOfLocale("zh", "TW"));
    EXPECT_EQ(systemLanguage(), SystemLanguage::traditionalChinese);
    EXPECT_EQ(formatDateTime(afternoon), "2024/2/29 13:02:05");
    // The time of a save comes from a file, and may be anything.
    EXPECT_EQ(formatDateTime(INT64_MIN), "0001/1/1 0:00:00");
    // Too late a time falls back to the same earliest date as too early a one; it is not clamped
    // to a latest date.
    EXPECT_EQ(formatDateTime(INT64_MAX), "0001/1/1 0:00:00");
}

// All three events are queued before the first step, yet press and release land in separate steps,
// so a game that polls once a step misses neither.
TEST(Input, AQuickClickIsSeenAsAPressAndThenARelease) {
    post(MouseButtonChange{MouseButton::left, true, {10, 20}});
    post(MouseButtonChange{MouseButton::left, false, {10, 20}});
    post(MouseMove{{500, 500}});

    beginStep();
    EXPECT_TRUE(wasPressed(MouseButton::left) && isHeld(MouseButton::left));
    beginStep();
    EXPECT_TRUE(wasReleased(MouseButton::left) && !isHeld(MouseButton::left));
    // The later move waits behind the release, so the release is seen where the click happened and
    // not at 500, 500.
    EXPECT_EQ(mousePosition(), (Vec2{10, 20}));
    beginStep();
    EXPECT_FALSE(wasReleased(MouseButton::left));
    EXPECT_EQ(mousePosition(), (Vec2{500, 500}));
}

TEST(Input, ADragThatComesInOneGoIsReleasedOnlyAfterItsLastMove) {
    post(MouseButtonChange{MouseButton::left, true, {10, 20}});
    post(MouseMove{{30, 20}});
    post(MouseMove{{60, 20}});
    post(MouseButtonChange{MouseButton::left, false, {60, 20}});

    beginStep();
    EXPECT_TRUE(wasPressed(MouseButton::left));
    beginStep();
    EXPECT_TRUE(isHeld(MouseButton::left));
    // Both moves have been taken in while the button is still down; the release waits for a step
    // of its own.
    EXPECT_EQ(mousePosition(), (Vec2{60, 20}));
    beginStep();
    EXPECT_TRUE(wasReleased(MouseButton::left));
}

// Five steps give four phases: the two moves merge into one step, the third step finds the finger
// resting, and the step after the end lists no touch.
TEST(Input, AFingerGoesThroughEveryPhase) {
    std::vector<TouchPhase> phases;
    const auto watch = [&](int steps) {
        while (steps-- > 0) {
            beginStep();
            for (const Touch& touch : touches())
                phases.push_back(touch.phase);
        }
    };
    post(Touch{4, {1, 1}, TouchPhase::began});
    post(Touch{4, {2, 2}, TouchPhase::moved});
    post(Touch{4, {3, 3}, TouchPhase::moved});
    watch(3);
    post(Touch{4, {3, 3}, TouchPhase::ended});
    watch(2);
    EXPECT_THAT(phases, ElementsAre(TouchPhase::began, TouchPhase::moved, TouchPhase::stationary, TouchPhase::ended));
}

// Runs once for losing focus and once for hiding the window, since either can swallow the real
// release.
TEST(Input, LeavingTheWindowLetsGoOfTheButtonAndTheFingerAndTheirLateReleasesAreNone) {
    for (const Event& away : {Event{FocusChange{false}}, Event{WindowHidden{}}}) {
        post(MouseButtonChange{MouseButton::left, true, {10, 20}});
        post(Touch{1, {5, 5}, TouchPhase::began});
        beginStep();
        post(away);
        beginStep();
        EXPECT_FALSE(isHeld(MouseButton::left) || wasReleased(MouseButton::left));
        // Must stop the test on failure, because the next line indexes the first touch.
        ASSERT_EQ(touches().size(), 1u);
        EXPECT_EQ(touches()[0].phase, TouchPhase::cancelled);

        post(FocusChange{true});
        // The button was already let go on leaving, so this release has no press to match and is
        // not reported.
        post(MouseButtonChange{MouseButton::left, false, {90, 20}});
        post(Touch{1, {9, 5}, TouchPhase::ended});
        beginStep();
        EXPECT_FALSE(wasReleased(MouseButton::left));
        EXPECT_TRUE(touches().empty());
        post(MouseButtonChange{MouseButton::left, true, {10, 20}});
        beginStep();
        EXPECT_TRUE(wasPressed(MouseButton::left));
        // Lets go of the button so that the next round's press counts as a new one.
        post(MouseButtonChange{MouseButton::left, false, {10, 20}});
        beginStep();
    }
}

TEST(Input, AHeldKeyIsPressedOnceAndRampsItsAxis) {
    post(KeyChange{*keyNamed("LEFT"), true});
    beginStep();
    EXPECT_TRUE(wasPressed(Key::left));
    EXPECT_TRUE(movementAxes().x < 0 && movementAxes().x > -1);
    for (int step = 0; step < 30; ++step) {
        // Repeated key-down events stand for a held key; they must not count as new presses while
        // the axis climbs to exactly -1.
        post(KeyChange{Key::left, true});
        beginStep();
    }
    EXPECT_FALSE(wasPressed(Key::left));
    EXPECT_EQ(movementAxes(), (Vec2{-1, 0}));
}

TEST(Input, KeysBelongToTheInputMethodWhileItComposes) {
    post(Composition{"shang", 5});
    post(KeyChange{Key::escape, true});
    post(TextTyped{"商"});
    post(KeyChange{Key::escape, false});
    beginStep();
    // Of four events the two for text remain. The escape release is dropped although the typed
    // text had already ended the composition, because its press was dropped too.
    EXPECT_EQ(events().size(), 2u);
    EXPECT_FALSE(wasReleased(Key::escape));
    EXPECT_EQ(composition().text, "");
}

TEST(Input, WhileTheSceneIsUnseenPressesAndTypingAreDroppedButTheInputMethodIsFollowed) {
    post(Composition{"shang", 5});
    beginStep();
    setSceneUnseen(true);
    post(MouseButtonChange{MouseButton::left, true, {10, 20}});
    post(TextTyped{"商"});
    post(MouseMove{{30, 20}});
    beginStep();
    // Only the move gets through. The typed text is withheld from the game but still ends the
    // composition.
    EXPECT_EQ(events().size(), 1u);
    EXPECT_FALSE(isHeld(MouseButton::left));
    EXPECT_EQ(composition().text, "");

    // The composition ended while the picture was gone; keys are the game's again.
    setSceneUnseen(false);
    post(KeyChange{Key::escape, true});
    beginStep();
    EXPECT_TRUE(wasPressed(Key::escape));
    post(KeyChange{Key::escape, false});
    beginStep();
}

TEST(Input, ClosingTheWindowReachesTheGameAsAnEvent) {
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    const std::optional<Event> translated = translateEvent(close, {1280, 720});
    EXPECT_TRUE(translated && std::holds_alternative<CloseRequest>(*translated));
}

TEST(Ads, ALoadFailsOnceOnALaterStepAndNeverReachesADeadListener) {
    // Counts into the test's own variable, so the tally can be read after a listener is gone.
    struct Listener : AdListener {
        explicit Listener(int& failures) : failures(failures) {}
        void onAdLoadFailed(const std::string&, const std::string&, const std::string&) override { ++failures; }
        int& failures;
    };
    int failures = 0;
    Listener alive(failures);
    ads().load("reward", alive);
    // This listener is destroyed at the end of the statement, before its failure is due.
    ads().load("reward", *std::make_unique<Listener>(failures));
    EXPECT_EQ(failures, 0);
    runNextStepCalls();
    // A second run shows that the failure is not reported again.
    runNextStepCalls();
    EXPECT_EQ(failures, 1);
}

using Sound = WithOwnAssets;

// The clip is written as a std::string literal because it contains zero bytes, at which a plain C
// string would end.
TEST_F(Sound, WithoutADeviceAClipStillTakesItsTimeAndPausesDoNotCount) {
    using namespace std::string_literals;
    // The first and last page of two seconds at 256 samples a second.
    std::ofstream(folder / "sound/gong.ogg") << "OggS\0\2....\1vorbis\0\0\0\0\1\0\1\0\0OggS\0\4\0\2\0\0\0\0\0\0"s;
    useManualClock();
    EXPECT_EQ(clipLength("gong"), 2);

    SoundPlayer player;
    player.setClip("gong");
    player.play();
    advanceManualClock(ticksPerSecond);
    player.pause();
    EXPECT_FALSE(player.isPlaying());
    // Were the pause counted, six seconds would have passed and the two-second clip would be over.
    // Only one second counts, so one more ends it.
    advanceManualClock(5 * ticksPerSecond);
    player.play();
    EXPECT_TRUE(player.isPlaying());
    advanceManualClock(ticksPerSecond);
    EXPECT_FALSE(player.isPlaying());
    // Resuming after a pause does not list the clip a second time.
    EXPECT_THAT(playedClips(), ElementsAre("gong"));
}

TEST_F(Sound, AMissingClipIsOneWarning) {
    SoundPlayer player(SoundPlayer::Kind::music);
    player.setClip("nothing");
    player.play();
    player.play();
    // The player counts as playing even though there is no clip to play.
    EXPECT_TRUE(player.isPlaying());
    EXPECT_THAT(loggedLines(LogLevel::warning), ElementsAre("missing sound nothing"));
}

} // namespace
} // namespace engine

/*
 * Drives the scene layer through a small hidden tree and checks what its components are told, and
 * when. The fixture hangs "row" under "window" with an unnamed object between them, and both carry
 * a component that writes each callback into one shared log. Tests then show, hide, destroy, copy
 * or step frames, and compare the log or the objects' state.
 */
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> events;

class Witness : public Component {
public:
    std::function<void()> whenOpened;

    void turnPage(int by) { note("page" + std::to_string(by)); }

private:
    std::vector<Object> marked = refs("marked");

    void note(const std::string& what) const { events.push_back(what + " " + object().name()); }
    void onCreate() override { note("create"); }
    void onSceneStart() override { note("start"); }
    void onClose() override { note("close"); }
    void onOpen() override {
        note("open");
        for (const Object mark : marked)
            mark.setTag("seen");
        if (whenOpened)
            whenOpened();
    }
};

// `addComponent` finds the type by the first string, and `callHandler` finds the method by the one
// in the inner list.
const Registration<Witness> registration{"witness", {{"turnPage", &Witness::turnPage}}};

Object witness(std::string name, Object parent) {
    const Object object = Object::create(std::move(name), parent);
    addComponent(object, "witness");
    return object;
}

// The expected values rest on a sixtieth of a second a frame, so 6 frames span 0.1 s.
void step(int frames) {
    while (frames-- > 0)
        stepScene();
}

class Scene : public testing::Test {
protected:
    // Must stay declared before `row`, whose initialiser uses it as a parent.
    Object window = witness("window", {});
    Object row = witness("row", Object::create("", window));

    void SetUp() override {
        // Hidden before it joins the scene, so that creation and opening wait until a test calls
        // `show`.
        window.hide();
        window.setParent(sceneRoot());
        events.clear();
    }
    void TearDown() override { closeScene(); }
};

TEST_F(Scene, ShowingRunsHandlersParentsFirstAndCreatesOnce) {
    window.show();
    window.show();
    window.hide();
    window.show();
    EXPECT_THAT(events, ElementsAre("create window", "create row", "open window", "open row", "close window",
                                    "close row", "open window", "open row"));
}

TEST_F(Scene, AnObjectMayHideItselfWhileOpening) {
    window.get<Witness>().whenOpened = [this] { window.hide(); };
    window.show();
    // The row is created but never opened, so it gets no close either.
    EXPECT_THAT(events, ElementsAre("create window", "create row", "open window", "close window"));
    EXPECT_FALSE(row.active());
}

TEST_F(Scene, SearchesSkipLayoutAndOnlyTheSceneWideOneSkipsHiddenObjects) {
    EXPECT_EQ(window["row"], row);
    EXPECT_EQ(row.parent(), window);
    EXPECT_THROW(window["column"], std::out_of_range);
    EXPECT_FALSE(findInScene("window/row"));
    window.show();
    EXPECT_EQ(findInScene("window/row"), row);
}

TEST_F(Scene, DestructionWaitsForTheEndOfTheFrameAndOldHandlesStayEmpty) {
    row.destroy();
    EXPECT_EQ(window.childCount(), 1);
    step(1);
    // Even if the new object reuses the row's place, the old handle must not come to refer to it.
    Object::create("takes its storage", window);
    EXPECT_FALSE(row);
    EXPECT_THROW(row.name(), std::logic_error);
}

TEST_F(Scene, ACopyRefersToItsOwnPartsAndAnswersItsOwnHandlers) {
    const Object card = Object::create("card", {});
    Reference label{"marked", Object::create("label", card)};
    addComponent(card, "witness", {&label, 1});

    // Only the copy joins the scene and opens, so only its own label gets tagged; the original's
    // stays blank.
    const Object copy = card.instantiate(sceneRoot());
    copy.setName("copy");
    // The call starts at the label, which has no handler, and is answered by the copy above it.
    callHandler("turnPage(-2)", {.source = copy["label"]});

    EXPECT_EQ(copy["label"].tag(), "seen");
    EXPECT_EQ(card["label"].tag(), "");
    EXPECT_EQ(events.back(), "page-2 copy");
    EXPECT_FALSE(canCallHandler(copy, "burnPage"));
}

TEST_F(Scene, WorldPositionsFollowScaleAndRotation) {
    window.setLocalPosition({10, 0, 0});
    window.setScale(2);
    window.setRotation(90);
    // The row lies (0, 6) from the window; turning back by 90 degrees gives (6, 0), and halving
    // for the scale gives 3.
    row.setPosition({10, 6, 0});
    EXPECT_NEAR(row.localPosition().x, 3, 1e-4);
    EXPECT_NEAR(row.position().y, 6, 1e-4);
}

Routine count(int* steps) {
    for (;;) {
        ++*steps;
        co_await seconds(0.1f);
    }
}

TEST_F(Scene, ARoutineStartsInItsCallerAndDiesWithARedraw) {
    int steps = 0;
    window.show();
    const RoutineHandle handle = startRoutine(row, count(&steps));
    // The body runs up to its first wait inside `startRoutine`, before any frame.
    EXPECT_EQ(steps, 1);
    step(6);
    EXPECT_EQ(steps, 2);
    window.hide();
    window.show();
    // A routine that had survived the hiding would have counted about ten more.
    step(60);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(handle.running());
}

TEST_F(Scene, ASequencePlaysOnAHiddenObjectAndLoops) {
    int laps = 0;
    Sequence()
        .append(moveLocalTo(row, {10, 0, 0}, 0.5f))
        .append(moveLocalTo(row, {10, 20, 0}, 0.5f).ease(Ease::linear))
        .call([&] { ++laps; })
        .loop(2);
    // 0.75 s: the first move is over and the linear second one is halfway, at y = 10.
    step(45);
    EXPECT_EQ(row.localPosition(), (Vec3{10, 10, 0}));
    step(200);
    EXPECT_EQ(row.localPosition(), (Vec3{10, 20, 0}));
    // `loop(2)` means two plays in total, not two repeats.
    EXPECT_EQ(laps, 2);
}

TEST_F(Scene, AHeldBackSceneWaitsAndThenEndsTheOldOnesTweens) {
    setSceneSource({.scene = [](std::string_view) {
        return std::vector<SceneSource::Step>{[](Object root) { witness("a", root); },
                                              [](Object root) { witness("b", root); }};
    }});
    // Due after 60 frames; 110 pass in all, so its absence from the log shows that the scene
    // change cancelled it.
    after(1, [] { events.emplace_back("late"); });
    const SceneLoad load = SceneLoad::begin("next");
    load.allowActivation(false);
    step(10);
    EXPECT_EQ(load.progress(), SceneLoad::readyProgress);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(sceneBeingLoaded(), "next");

    load.allowActivation(true);
    step(100);
    EXPECT_THAT(events, ElementsAre("create a", "create b", "open a", "open b", "start a", "start b"));
    EXPECT_FALSE(window);
    EXPECT_EQ(sceneBeingLoaded(), "");
    // A scene that starts at the end of the frame has no loading bar to read ahead during.
    loadScene("other");
    EXPECT_EQ(sceneBeingLoaded(), "");
}

} // namespace
} // namespace engine

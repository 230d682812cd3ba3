/*
 * Shows the queued rewards of session().tasks.newThingList one after another. Each opening takes
 * one reward off the front, fills the panel and plays the pop-in, whose end starts the clouds and
 * the glow and makes the panel clickable. A tap hides the window, which stops the animations and
 * puts the clouds back, then shows it again while rewards remain. Only when the queue is empty
 * does the tap end the pause and leave the messages.
 */
#include "core/rules/run_state.h"
#include "core/services/sound.h"
#include "core/state/enums/treasures.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/scene/tween.h"
#include "engine/ui/box.h"
#include "tasks/rules/completion.h"

#include <optional>

using engine::Object;

namespace newThingWindowClass {
namespace {

/// Where a cloud waits, and where it drifts to.
struct CloudPath {
    float from;
    float to;
};
// One entry for each cloud, matched by index; a fourth cloud object would make the at() calls
// throw. The first drifts 40 to the right, the others 50 and 60 to the left.
constexpr std::array<CloudPath, 3> cloudPaths{{{-440, -400}, {400, 350}, {300, 240}}};

/// Fame and items have no picture here.
std::optional<engine::Sprite> iconOf(const std::string& reward) {
    if (reward == "Money")
        return ReturnResource::returnImage_Icon("moneyIcon");
    if (reward == "Gongxian")
        return ReturnResource::returnImage_Icon("fameIcon");
    // A reward whose name is a BaowuEnum name has its image under that same name. Whatever matches
    // nothing gives nullopt, and present hides its row.
    if (enumFromName<BaowuEnum>(reward))
        return ReturnResource::returnImage("Baowu/" + reward);
    return std::nullopt;
}

// Keeps y and z, so the clouds move sideways only.
engine::Vec3 withX(Object object, float x) {
    engine::Vec3 position = object.localPosition();
    position.x = x;
    return position;
}

/// Shows what a task has paid, until the player taps it away.
class Window : public engine::Component {
    void onOpen() override {
        std::deque<Reward>& newThingList = session().tasks.newThingList;
        // Leaves before the sound and the pause, so an opening with nothing queued starts neither.
        if (newThingList.empty())
            return object().hide();
        EffectManagerClass::getAwardEffect();
        pause.begin();
        present(newThingList.front());
        // Popped only after present, because the reference from front() dies with the element.
        newThingList.pop_front();
        popIn();
    }

    void onClose() override {
        GetButton(panel);
        for (const Object moving : {bg, glow})
            engine::killTweens(moving);
        for (std::size_t i = 0; i < clouds.size(); ++i) {
            engine::killTweens(clouds[i]);
            clouds[i].setLocalPosition(withX(clouds[i], cloudPaths.at(i).from));
        }
    }

    void present(const Reward& reward) const {
        setText(summary, reward.text);
        rebuildList(iconList, iconLine, reward.icon, [](Object row, const std::string& kind) {
            const auto icon = iconOf(kind);
            row.setShown(icon.has_value());
            if (icon)
                setImage(row["icon"], *icon);
        });
    }

    // Overshoots and swings back: 0.5 to 1.1, 0.9 and 1.1 again, taking 0.2 + 0.1 + 0.1 = 0.4
    // before finish settles it at 1.0.
    void popIn() {
        bg.setScale(0.5f);
        engine::Sequence(bg)
            .append(engine::scaleTo(bg, 1.1f, 0.2f))
            .append(engine::scaleTo(bg, 0.9f, 0.1f))
            .append(engine::scaleTo(bg, 1.1f, 0.1f))
            .call([this] { finish(); });
    }

    void finish() {
        engine::scaleTo(bg, 1.0f, 0.1f);
        for (std::size_t i = 0; i < clouds.size(); ++i)
            engine::moveLocalTo(clouds[i], withX(clouds[i], cloudPaths.at(i).to), 0.6f);
        constexpr float dimmest = 0.45f;
        // One round fades down and up again with two waits, 1.5 + 0.1 + 1.5 + 0.1 = 3.2, and
        // repeats until onClose kills the tweens of the glow.
        engine::Sequence(glow).append(fadeGlow(1, dimmest)).wait(0.1f).append(fadeGlow(dimmest, 1)).wait(0.1f).loop();
        onClick(panel, [this] { dismiss(); });
    }

    engine::Tween fadeGlow(float from, float to) const {
        return engine::animate(glow, 1.5f,
                               [=, this](float t) { glow.get<engine::Box>().setOpacity(std::lerp(from, to, t)); });
    }

    void dismiss() {
        object().hide();
        // With two rewards queued, the first opening leaves one, so the first tap reopens the
        // window and the second goes on to end the pause.
        if (!session().tasks.newThingList.empty())
            return object().show();
        pause.end();
        leaveMessages();
    }

    Object panel = ref("panel");
    Object bg = ref("bg");
    Object glow = ref("glow");
    Object summary = ref("summary");
    Object iconList = ref("iconList");
    Object iconLine = ref("iconLine");
    std::vector<Object> clouds = refs("cloud");
    ActivityPause pause;
};

const engine::Registration<Window> registration{"newThingWindowClass"};

} // namespace
} // namespace newThingWindowClass

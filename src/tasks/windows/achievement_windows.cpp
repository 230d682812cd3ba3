/*
 * Announces new achievements while the game runs, and lists all of them in a window. The watcher
 * polls on a timer and takes one newly reached achievement at a time, which it shows in a toast
 * that hides itself. The window does not depend on the watcher: it asks each achievement whether
 * it is reached at the moment of opening. The two meet only in the stored list of finished
 * achievements, which the window can clear.
 */
#include "core/windows/window.h"
#include "engine/platform/platform.h"
#include "engine/scene/tween.h"
#include "tasks/rules/achievements.h"

#include <fmt/format.h>

using engine::Object;
using namespace returnAchieveClass;

namespace achieveAlertWindowClass {
namespace {

// In real seconds. A toast shown at 2 is still up at the check at 6, hides at 7, and the next
// achievement can follow at 10.
constexpr float firstCheckSeconds = 2;
constexpr float checkSeconds = 4;
constexpr float toastSeconds = 5;

/// Watches the achievements in real time, and announces each new one in a toast.
class Watcher : public engine::Component {
    void onSceneStart() override { run(checkNewAchieve()); }

    // Loops without end, one check per round. Several achievements reached at once are thus
    // announced one after another, about eight seconds apart.
    engine::Routine checkNewAchieve() {
        co_await engine::seconds(firstCheckSeconds);
        for (;;) {
            // While one is announced, the next stays unrecorded.
            if (const AchievementRecord* reached = achieveBg.shown() ? nullptr : recordNextAchievement())
                announce(reached->id);
            co_await engine::seconds(checkSeconds);
        }
    }

    void announce(std::string_view id) {
        setImage(achieveBg["icon"], ReturnResource::returnAchieveIcon(id));
        setText(achieveBg["title"], achieveName(id));
        setText(achieveBg["detail"], achieveDetail(id));
        achieveBg.show();
        // No second toast can start while this one is shown, so the timer cannot cut a later one
        // short.
        engine::after(toastSeconds, [this] { unActiveAchieveBg(); });
    }

    void unActiveAchieveBg() const { achieveBg.hide(); }

    Object achieveBg = ref("achieveBg");
};

const engine::Registration<Watcher> registration{"achieveAlertWindowClass"};

} // namespace
} // namespace achieveAlertWindowClass

namespace achieveWindowClass {
namespace {

/// Lists the achievements by how the player stands to them now, those still to be earned first.
class Window : public engine::Component {
public:
    // The rows are built from isReached() and not from finishedAchieves, so the reset by itself
    // moves no achievement back among the unfinished.
    void reset() {
        game().finishedAchieves.clear();
        redraw();
        showAlert("成就重置成功，请让游戏时间继续，会自动检测所有成就");
    }

private:
    void onCreate() override {
        const engine::Platform system = engine::platform();
        // The Steam button is offered on Windows and macOS and hidden on other platforms.
        find("SteamAchieveButton").setShown(system == engine::Platform::Windows || system == engine::Platform::MacOS);
    }

    void onOpen() override {
        const auto& all = achieveData::achieveNameList;
        // Without this, a redraw would add a second set of rows below the first.
        toolClass::cleanAllChildren(Content);
        std::vector<AchievementRecord> reached;
        // Unfinished achievements get their row at once and reached ones wait in a list, which
        // puts them last in a single pass and also gives the count. With 3 of 10 reached, seven
        // rows come first, then three, and the label ends in "3/10".
        for (const AchievementRecord& achievement : all) {
            if (achievement.isReached())
                reached.push_back(achievement);
            else
                addRow(UnFinishLinePrefeb, achievement, progressOf(achievement));
        }
        for (const AchievementRecord& achievement : reached)
            addRow(finishLinePrefeb, achievement, "(" + trans("已完成") + ")");
        setText(countLabel, fmt::format("{0}  {1}/{2}", trans("已完成成就"), reached.size(), all.size()));
    }

    static std::string progressOf(const AchievementRecord& achievement) {
        // Achievements that are not to show their progress get no suffix. Others show the present
        // value and the goal, such as "(40/100)".
        if (!achievement.displayProgress)
            return {};
        return fmt::format("({0}/{1})", nowValue(achievement.needText), achievement.needValue);
    }

    void addRow(Object rowTemplate, const AchievementRecord& achievement, const std::string& state) const {
        const Object row = rowTemplate.instantiate(Content);
        setImage(row["icon"], ReturnResource::returnAchieveIcon(achievement.id));
        setText(row["star/Text"], achieveName(achievement.id));
        // The state follows the detail text directly, with no blank between them.
        setText(row["Text"], achieveDetail(achievement.id) + state);
    }

    Object Content = ref("Content");
    Object countLabel = ref("countLabel");
    Object UnFinishLinePrefeb = ref("UnFinishLinePrefeb");
    Object finishLinePrefeb = ref("finishLinePrefeb");
};

const engine::Registration<Window> registration{"achieveWindowClass", {{"reset", &Window::reset}}};

} // namespace
} // namespace achieveWindowClass

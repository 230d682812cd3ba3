/*
 * Plays the promotion ceremony on a timeline and raises the title in the game state at the end of
 * it. Opening shows the current title on badge and figure and starts `ceremony`, whose callbacks
 * run changeBrand halfway through the turn and finishUpGrade after it. Until promote() runs, the
 * coming title is the remembered `title` plus one. The click that finishUpGrade installs leads to
 * leave, which closes the window and ends the pause.
 */
#include "core/rules/header.h"
#include "core/rules/run_state.h"
#include "core/services/dialogue.h"
#include "core/services/sound.h"
#include "core/windows/window.h"
#include "engine/scene/tween.h"
#include "engine/ui/widgets.h"
#include "firm/rules/titles.h"
#include "people/windows/title_badge.h"
#include "tasks/rules/tutorial.h"

#include <cmath>
#include <numbers>

namespace titleUpgradingWindowClass {
namespace {

using engine::Object;
using titleWindowClass::dressHead;
using titleWindowClass::showTitle;

/// The ceremony: the badge turns over to show the new title, and the head changes clothes. It cannot be cut short.
class Window : public engine::Component {
    void onOpen() override {
        title = game().title;
        pause.begin();
        dressHead(people, title);
        showTitle(titleBrand, title);
        titleBrand.setScale(1);
        frameBg.hide();
        backLabel.hide();
        // The two half turns take 1 second each and the wait 0.25, so the new badge appears after
        // 1 second and the click that leaves is accepted after 2.25.
        ceremony = engine::Sequence(object())
                       .append(turnBadge(0, 90))
                       .call([this] { changeBrand(); })
                       .append(turnBadge(90, 180))
                       .wait(0.25f)
                       .call([this] { finishUpGrade(); });
    }

    void onClose() override {
        ceremony.kill();
        // The frame's 25-second turn outlasts the ceremony and can still be running when the
        // player leaves. The rotation goes back to 0 below because changeBrand resets the scale
        // alone.
        mySequence.kill();
        frameBg.setRotation(0);
        GetButton(Panel);
    }

    /// A turn about the upright axis, seen from the front, only narrows the badge.
    engine::Tween turnBadge(float fromDegrees, float toDegrees) const {
        return engine::animate(titleBrand, 1, [=, badge = titleBrand](float t) {
            const float angle = std::lerp(fromDegrees, toDegrees, t) * std::numbers::pi_v<float> / 180;
            // An angle of 45 gives a width of about 0.71, 90 gives 0 and 180 gives 1 again.
            // Without the absolute value the second half would have a negative scale and mirror
            // the new badge.
            badge.setScale({std::abs(std::cos(angle)), 1, 1});
        });
    }

    /// The badge is edge-on.
    void changeBrand() {
        showTitle(titleBrand, title + 1);
        EffectManagerClass::uptitleEffect();
        shedOldDress();
        frameBg.setScale(0.5f);
        frameBg.show();
        // Settles at full size after 0.4 + 3 × 0.25 = 1.15 seconds, just before finishUpGrade, and
        // then turns slowly.
        mySequence = engine::Sequence(frameBg)
                         .append(engine::scaleTo(frameBg, 1.1f, 0.4f))
                         .append(engine::scaleTo(frameBg, 0.9f, 0.25f))
                         .append(engine::scaleTo(frameBg, 1.1f, 0.25f))
                         .append(engine::scaleTo(frameBg, 1.f, 0.25f))
                         .append(engine::rotateTo(frameBg, 270, 25));
    }

    void shedOldDress() {
        // Copied before the figure is dressed anew, since the copy carries the old dress away.
        const Object ghost = people.copyTo(people.layoutParent());
        engine::scaleTo(ghost, 1.5f, 0.8f);
        engine::animate(ghost, 1, [ghost](float t) { ghost.get<engine::Box>().setOpacity(1 - t); });
        engine::after(0.6f, [this, ghost] {
            ghost.destroy();
            dressHead(people, title + 1);
        });
    }

    void finishUpGrade() {
        promote();
        backLabel.show();
        onClick(Panel, [this] { leave(); });
    }

    void leave() {
        backButtonClass::dismissWindow(object());
        headerBottomClass::matchTitleBrand();
        pause.end();
        proclaimTitle();
        peopleWindowClass::openPeopleWindow();
        windowManagerClass::FindWindowByName("titleWindow").show();
        TutorialTaskClass::AddNewTutorialRecord(TutorialRecordEnum::ShengjiTouxian);
    }

    Object titleBrand = ref("titleBrand");
    Object frameBg = ref("frameBg");
    Object Panel = ref("Panel");
    Object backLabel = ref("backLabel");
    Object people = ref("people");
    /// The title before the promotion.
    int title = 0;
    engine::Tween ceremony;
    engine::Tween mySequence;
    ActivityPause pause;
};

const engine::Registration<Window> registration{"titleUpgradingWindowClass"};

} // namespace
} // namespace titleUpgradingWindowClass

/*
 * Plays the duel on screen and hands its outcome to the rules. On opening, both sides are filled
 * from the manager and the rival's draw, then a coroutine alternates the blows: a flag lunges, the
 * other side loses strength, and the roles swap. Strength changes at once while the bars catch up
 * by animation, so the waits between steps keep picture and numbers together. The last functions
 * serve the prompt that starts a duel.
 */
#include "core/services/sound.h"
#include "core/windows/window.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/scene/tween.h"
#include "engine/ui/slider.h"
#include "firm/legacy/business_war.h"
#include "firm/rules/firm_data.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

using engine::Ease;
using engine::Object;

namespace ShangZhanWindowClass {
namespace {

/// The lengths of a turn's steps, in seconds.
struct Pace {
    float moveTime = 0.5f;
    float HPMinusTime = 0.6f;
    float scaleTime = 0.2f;
    float HPMinusTime2 = 0.5f; ///< The rest before the next turn.
};

// One tenth of the normal pace: a turn of 0.5 + 0.6 + 0.5 = 1.6 seconds shrinks to 0.16.
constexpr Pace hurried{0.05f, 0.06f, 0.02f, 0.05f};
constexpr float lungeLength = 100;
constexpr float shakeLevel = 10;
constexpr float shakeSeconds = 0.5f;
constexpr float swingsPerShake = 5;

void shake(Object picture) {
    engine::animate(picture, shakeSeconds, [picture](float t) {
        // As `t` goes from 0 to 1 the picture makes five full swings, while the factor `1 - t`
        // lets them die out. At 0.05 the offset is 10 × 0.95 = 9.5, and at 1 the picture is back
        // at its origin.
        const float swing = std::sin(t * swingsPerShake * 2 * std::numbers::pi_v<float>);
        picture.setLocalPosition({swing * shakeLevel * (1 - t), 0, 0});
    }).ease(Ease::linear);
}

/// A fighter on the screen.
struct Side {
    Object panel;
    Object bar;
    // The sign gives the direction: the player's flag moves towards positive x and the rival's
    // towards negative x.
    float lunge;
    Fighter fighter = {};
    int HP = 0;

    void enter(const Fighter& entrant, std::string_view name) {
        fighter = entrant;
        HP = fighter.maxHP();
        setText(panel["name"], name);
        setText(panel["attr"], fmt::format("<b>{0}</b> {1} <b>{2}</b> {3}  <b>{4}</b> {5}", trans("才"), fighter.attack,
                                           trans("管"), fighter.defence, trans("魅"), fighter.crit));
        // The range has to be set before the value, because the bar must be able to hold this
        // fighter's full strength.
        bar.get<engine::Slider>().setRange(0, static_cast<float>(HP));
        changeHPText(static_cast<float>(HP));
    }

    void changeHPText(float value) const {
        bar.get<engine::Slider>().setValue(value);
        setText(bar["Text"], fmt::format("{0}/{1}", toInt(value), fighter.maxHP()));
    }

    void takeBlow(const Fighter& attacker, const Pace& pace) {
        shake(panel["flag/Image"]);
        // The draw runs from 0 to 99, so a rate of 0 never hits twice as hard and a rate of 100
        // always does.
        const bool critical = engine::randomInt(0, 100) < attacker.critiRate();
        if (critical)
            flashCritical(pace.scaleTime);
        else
            EffectManagerClass::hitEffect();
        const auto before = static_cast<float>(HP);
        // The new strength counts immediately and stops at zero. An attack of 6 with a critical
        // blow takes 12, so 40 becomes 28.
        HP = std::max(0, HP - attacker.attack * (critical ? 2 : 1));
        // The animation holds `this` and reads `HP` while it runs, so the side must outlive it.
        // The duel waits longer than this time, and so the target value does not change midway.
        engine::animate(bar, pace.HPMinusTime,
                        [this, before](float t) { changeHPText(std::lerp(before, static_cast<float>(HP), t)); });
    }

    void flashCritical(float seconds) const {
        EffectManagerClass::bishaEffect();
        const Object mark = panel["critical"];
        mark.show();
        // The scale goes back to 1 when the effect ends, so that the next critical blow grows from
        // the same size.
        engine::scaleTo(mark, 2, seconds).onComplete([mark] {
            mark.setScale(1);
            mark.hide();
        });
    }
};

/// The two flags strike in turn, the player's first, until one side has no strength left.
class Window : public engine::Component {
public:
    ShangZhanArgs args;

    // The duel reads `pace` again at each step, so the change takes hold in the middle of a fight;
    // animations already started keep their length.
    void accButton() { pace = hurried; }

    // The help stays off the back stack: going back from it would show the window anew, and so restart the duel.
    void openHelpWindow() { find("helpWindow").show(); }
    void closeHelpWindow() { find("helpWindow").hide(); }

private:
    void onOpen() override {
        engine::logInfo("商战启动");
        // Undoes the hurry of an earlier duel in the same window.
        pace = {};
        setText(find("titleBar/windowTitle"), trans(args.firmWarCity) + LanguageData::blankTrans() + trans("商战"));
        self.enter(branchFighter(args), game().selfFirm);
        enemy.enter(initEntmyAttribute(args), firmTool::FirmNameTrans(enymyFirm(args)));
        setImage(enemy.panel["flag/Image"], ReturnResource::enemyFlag(enymyFirm(args)));
        run(duel());
    }

    engine::Routine duel() {
        Side* attacker = &self;
        Side* defender = &enemy;
        // The loop tests after the swap, so `attacker` is then the side that was just hit. It goes
        // on while that side has strength to strike back.
        do {
            const Object flag = attacker->panel["flag"];
            engine::moveLocalTo(flag, {attacker->lunge, 0, 0}, pace.moveTime).ease(Ease::inSine);
            co_await engine::seconds(pace.moveTime);
            // The flag returns in half the time of the lunge, which fits within the wait for the
            // strength to drain.
            engine::moveLocalTo(flag, {}, pace.moveTime * 0.5f).ease(Ease::outSine);
            defender->takeBlow(attacker->fighter, pace);
            co_await engine::seconds(pace.HPMinusTime + pace.HPMinusTime2);
            std::swap(attacker, defender);
        } while (attacker->HP > 0);
        // The days go on meanwhile, and no window closes under one of their messages.
        while (isMessageShowing())
            co_await engine::nextFrame();
        // The side that would strike next is the beaten one. If the player's blow brings the rival
        // to 0, the swap makes `attacker` the rival, and the player has won.
        shangzhanEnd(attacker == &enemy);
    }

    void shangzhanEnd(bool won) {
        // The help and the duel's window are dealt with first, because `settleWar` opens the
        // alerts.
        closeHelpWindow();
        backButtonClass::backForbidWindow(object().name());
        settleWar(won, args);
    }

    Side self{ref("self"), ref("selfSl"), lungeLength};
    Side enemy{ref("enemy"), ref("enymySl"), -lungeLength};
    Pace pace;
};

const engine::Registration<Window> registration{"ShangZhanWindowClass",
                                                {{"accButton", &Window::accButton},
                                                 {"openHelpWindow", &Window::openHelpWindow},
                                                 {"closeHelpWindow", &Window::closeHelpWindow}}};

} // namespace
} // namespace ShangZhanWindowClass

/// The prompt before a duel.
namespace launchFirmWarWindowClass {
namespace {

void openShangzhanWindow() {
    // The prompt goes before the duel opens, so that the step back applies to the prompt and not
    // to the new window.
    backButtonClass::backButtonStatic();
    windowManagerClass::openWith<ShangZhanWindowClass::Window>(windowName::ShangZhanWindow,
                                                               ShangZhanWindowClass::ShangZhanArgs{});
}

void shangzhanjiyiToggle(bool on) {
    game().ignoreShangzhanTishi = on;
}

const engine::GlobalHandlers handlers{{"launchFirmWarWindowClass::openShangzhanWindow", openShangzhanWindow},
                                      {"launchFirmWarWindowClass::shangzhanjiyiToggle", shangzhanjiyiToggle}};

} // namespace
} // namespace launchFirmWarWindowClass

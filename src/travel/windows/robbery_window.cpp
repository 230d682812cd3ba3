#include "travel/windows/robbery_window.h"

#include "core/rules/first_visit.h"
#include "core/services/dialogue.h"
#include "core/services/sound.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/scene/tween.h"
#include "market/windows/cargo_window.h"
#include "travel/rules/robbery.h"

#include <fmt/format.h>

#include <array>
#include <span>

using engine::Object;

namespace battleingWindowClass {
/// Shows the fight in the place of the robbers' window, at the chance that the player was shown.
void open(Object robWindow, int winRate);
} // namespace battleingWindowClass

namespace robWindowClass {
namespace {

/// The robbers' answers hold the clock at once: they are shown in the frame of the click.
void tell(std::span<const std::string> outcome) {
    for (const std::string& text : outcome)
        alertWindowClass::addNewAlert(text);
    alertWindowClass::openAlertWindow(false);
}

/// The robbers' demand, and the ways to answer it.
class Window : public engine::Component {
public:
    void battleButton() { battleingWindowClass::open(object(), winRate); }

    void giveMoneyButton() {
        const Checked<std::string> paid = payRansom(robMoney);
        if (!paid)
            return tell(std::array{paid.refusal().text});
        object().hide();
        tell(std::array{*paid});
    }

    void giveGoodButton() {
        object().hide();
        tell(std::array{giveGoods()});
    }

    void openGoodMenuWindow() { goodMenuWindowClass::openGoodMenuWindowOver(object(), {.fromRob = true}); }

private:
    void onOpen() override {
        session().clock.roadWindows.emplace(object().name());
        winRate = returnRobWinRate();
        robMoney = ransom();
        setText(winrateLabel, fmt::format("{0}%", winRate));
        setText(moneyLabel, fmt::format("{0}{1}", robMoney, LanguageData::blankTrans() + trans("两")));
        if (takeFirstVisit(object().name()))
            explainRobbers();
    }

    void onClose() override { session().clock.roadWindows.erase(object().name()); }

    static void explainRobbers() {
        peopleWindowClass::addNewPeopleSay(
            {"不好，我们遇上劫匪了。", "当我们的商队护卫力低于劫匪关注度时，劫匪就会出现。",
             "想要避免这样的情况，可以通过任命护卫提高我们的护卫力，或者减少携带商品，降低劫匪关注度。"});
        peopleWindowClass::openPeopleWindow();
    }

    Object winrateLabel = ref("winrateLabel");
    Object moneyLabel = ref("moneyLabel");
    // The terms as they were put to the player.
    int winRate = 0;
    int robMoney = 0;
};

const engine::Registration<Window> registration{"robWindowClass",
                                                {{"battleButton", &Window::battleButton},
                                                 {"giveMoneyButton", &Window::giveMoneyButton},
                                                 {"giveGoodButton", &Window::giveGoodButton},
                                                 {"openGoodMenuWindow", &Window::openGoodMenuWindow}}};

} // namespace

void confrontPlayer() {
    closeButtonClass::closeButtonFuncStatic();
    windowManagerClass::onlyOpenNewWindow("robWindow");
}

bool awaitsAnswer() {
    if (isWindowOpen("robWindow") || isWindowOpen("battleingWindow"))
        return true;
    // The robbers' window hides under the cargo that it shows, and comes back when the player goes back.
    return backButtonClass::isOpenAbove(windowName::goodMenuWindow, "robWindow");
}

} // namespace robWindowClass

namespace battleingWindowClass {
namespace {

constexpr engine::Vec3 guardsSide{280, 0, 0};
constexpr engine::Vec3 robbersSide{-280, 0, 0};
constexpr float chargeSeconds = 0.75f;
constexpr float suspenseSeconds = 0.5f;

/// A guard and a robber charge past each other, and then the fight is decided.
class Window : public engine::Component {
public:
    /// The chance to win, in whole percent.
    int args = 0;

private:
    void onCreate() override { setImage(find("Image"), ReturnResource::letteredImage("battle/battleBg")); }

    void onOpen() override {
        session().clock.roadWindows.emplace(object().name());
        EffectManagerClass::battleEffect();
        engine::Sequence(object())
            .append(engine::moveLocalTo(huwei, robbersSide, chargeSeconds))
            .join(engine::moveLocalTo(jiefei, guardsSide, chargeSeconds))
            .wait(suspenseSeconds)
            .call([this] { endFunc(); });
    }

    void onClose() override { session().clock.roadWindows.erase(object().name()); }

    void endFunc() {
        object().hide();
        huwei.setLocalPosition(guardsSide);
        jiefei.setLocalPosition(robbersSide);
        robWindowClass::tell(settleFight(args));
    }

    Object huwei = ref("huwei");
    Object jiefei = ref("jiefei");
};

const engine::Registration<Window> registration{"battleingWindowClass"};

} // namespace

void open(Object robWindow, int winRate) {
    windowManagerClass::FindWindowByName("battleingWindow").get<Window>().args = winRate;
    windowManagerClass::openNewWindow(robWindow, "battleingWindow", false);
}

} // namespace battleingWindowClass

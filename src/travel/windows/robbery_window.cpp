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

using engine::Object;

namespace robWindowClass {
namespace {

/// Giving in costs one in this many units.
constexpr int surrenderDivisor = 4;

void tell(std::string_view outcome) {
    alertWindowClass::addNewAlert(outcome);
    alertWindowClass::openAlertWindow(false);
}

/// The robbers' demand, and the ways to answer it.
class Window : public engine::Component {
public:
    void battleButton() { windowManagerClass::openNewWindow(object(), "battleingWindow", false); }

    void giveMoneyButton() {
        if (game().money < static_cast<float>(robMoney))
            return tell("银两不足");
        object().hide();
        toolClass::addMoney(-robMoney, moneyType::beRobed);
        tell("花钱消灾后，劫匪离去了");
    }

    void giveGoodButton() {
        object().hide();
        calHandOverGoods(surrenderDivisor);
        tell("主动交出一部分商品后，劫匪离去了");
    }

    void openGoodMenuWindow() {
        goodMenuWindowClass::fromRob = true;
        windowManagerClass::openNewWindow(object(), windowName::goodMenuWindow);
        goodMenuWindowClass::fromRob = false;
    }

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

} // namespace robWindowClass

namespace battleingWindowClass {
namespace {

constexpr engine::Vec3 guardsSide{280, 0, 0};
constexpr engine::Vec3 robbersSide{-280, 0, 0};
constexpr float chargeSeconds = 0.75f;
constexpr float suspenseSeconds = 0.5f;

/// A guard and a robber charge past each other, and then the fight is decided.
class Window : public engine::Component {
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
        settleFight();
    }

    Object huwei = ref("huwei");
    Object jiefei = ref("jiefei");
};

const engine::Registration<Window> registration{"battleingWindowClass"};

} // namespace
} // namespace battleingWindowClass

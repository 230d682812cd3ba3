#include "people/legacy/service_level_window.h"

#include "core/services/dialogue.h"
#include "core/windows/window.h"
#include "engine/ui/widgets.h"
#include "people/rules/crew.h"
#include "travel/rules/move_speed.h"
#include "travel/rules/robbery.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace LevelAdjustWindowClass {
namespace {

using engine::Object;

class Window : public engine::Component {
public:
    /// "huwei" for the guards, "langzhong" for the doctors.
    std::string type = "huwei";

    void clickToggle(Object tg) {
        if (!tg.get<engine::Toggle>().isOn())
            return;
        chosenLevel() = static_cast<int>(std::ranges::find(toggles, tg) - toggles.begin());
        refreshUI();
    }

    static void backFunc() {
        peopleChangeWindowClass::CalTeamFunc();
        backButtonClass::backButtonStatic();
    }

private:
    bool isForGuards() const { return type == "huwei"; }

    int& chosenLevel() const { return isForGuards() ? game().huweiLevel : game().langzhongLevel; }

    void explainOnce() const {
        if (isForGuards() && std::exchange(game().firstHuweiFinger, false))
            peopleWindowClass::addNewPeopleSay(
                {"护卫保护商品<color=#986A4F>不被劫匪打劫</color>,商队规模越大，护卫的成本越高",
                 "劫匪会随机出现在大地图上，<color=#986A4F>一旦相遇而且商队有商品</color>就会被劫匪拦截",
                 "护卫的等级越高，击退劫匪的<color=#986A4F>成功率</color>就越高",
                 "护卫的等级可以自行选择，一般<color=#986A4F>建议中或者高</color>，经营困难的时候可以选择低"});
        else if (type == "langzhong" && std::exchange(game().firstLangzhongFinger, false))
            peopleWindowClass::addNewPeopleSay(
                {"郎中能帮助商队<color=#986A4F>抵御瘟疫</color>，以及<color=#986A4F>加快感染瘟疫后的痊愈速度</color>",
                 "瘟疫的爆发是不定时的，平时建议郎中等级保持在<color=#986A4F>中或者高</color>",
                 "经营困难的时候可以选择低"});
        else
            return;
        peopleWindowClass::openPeopleWindow();
    }

    void onOpen() override {
        run(syncToggleNextFrame());
        setTextTrans(headerLabel, isForGuards() ? "护卫等级" : "郎中等级");
        setTextTrans(headerDetail,
                     isForGuards()
                         ? "护卫能提高战胜劫匪的概率*n伙计和驴车数量越多，护卫的工钱就越高"
                         : "郎中降低商队染病的概率，同时提高染病后恢复的速度*n伙计和驴车数量越多，郎中的工钱就越高");
    }

    engine::Routine syncToggleNextFrame() {
        co_await engine::nextFrame();
        const int level = chosenLevel();
        if ((isForGuards() || type == "langzhong") && level >= 0 && level < std::ssize(toggles))
            for (const Object toggle : toggles)
                toggle.get<engine::Toggle>().setOnSilently(toggle == toggles[static_cast<std::size_t>(level)]);
        refreshEffectLabel();
        explainOnce();
    }

    void refreshUI() {
        redraw();
        refreshEffectLabel();
    }

    void refreshEffectLabel() const {
        const std::string effect =
            isForGuards() ? fmt::format("{0}  <b>{1}%</b>", trans("战胜劫匪的概率"), robWindowClass::returnRobWinRate())
                          : fmt::format("{0}  <b>{1}</b>", trans("商队抵抗染病和康复的概率"), levelText(chosenLevel()));
        const int wage = isForGuards() ? MoveSpeedClass::calHuweiCost() : MoveSpeedClass::calLangzhongCost();
        setText(effectLabel, fmt::format("{}        {}  <b>{}{}</b>", effect, trans("每日工钱"), wage,
                                         LanguageData::blankTrans() + trans("两")));
    }

    /// By level.
    std::array<Object, 4> toggles{ref("noneToggle"), ref("lowToggle"), ref("midToggle"), ref("highToggle")};
    Object headerLabel = ref("headerLabel");
    Object headerDetail = ref("headerDetail");
    Object effectLabel = ref("effectLabel");
};

const engine::Registration<Window> registration{
    "LevelAdjustWindowClass", {{"clickToggle", &Window::clickToggle}, {"backFunc", Window::backFunc}}};

} // namespace

std::string levelText(int level) {
    return trans(fmt::format("levelStr{}", level));
}

void open(std::string type) {
    windowManagerClass::FindWindowByName("LevelAdjustWindow").get<Window>().type = std::move(type);
    windowManagerClass::onlyOpenNewWindow("LevelAdjustWindow");
}

} // namespace LevelAdjustWindowClass

/*
 * Gives developers a panel of buttons that change the running game. On creation the panel connects
 * each numbered button to the function at the same index of a table, and passes itself along so
 * that an action can hide it. Some actions write to the game state directly, others go through the
 * rules' own functions; nearly all log what they did.
 */
#include "core/rules/caravan_data.h"
#include "core/rules/static_data.h"
#include "core/services/untranslated.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "family/rules/heirlooms.h"
#include "family/rules/rare_treasures.h"
#include "firm/rules/rival_setup.h"
#include "firm/rules/tribute.h"
#include "travel/map/caravan_marker.h"

#include <fmt/format.h>

using engine::logInfo;
using engine::Object;
using staticData::highestTitle;

namespace debugWIndowClass {
namespace {

constexpr int lowestTitle = -1;
constexpr int highestMansion = 24;
constexpr float toastSeconds = 3;

void grantDeeds(Object) {
    JingongWindowClass::JianbingwenshuChange(100);
    logInfo("增加100兼并文书");
}

void grantHeirlooms(Object) {
    // Visits only heirlooms not yet owned, so the entries of the others stay untouched.
    for (const std::string& id : HeirloomWindowClass::heirloomsNotOwned())
        game().heirLoomDic[id] = 1;
    logInfo("获得所有传家宝");
}

void grantTreasures(Object) {
    for (const std::string_view id : zhenBaoWindowClass::zhenBaoList)
        zhenBaoWindowClass::addZhenbao(id, 1, "caravan");
    logInfo("所有珍宝增加");
}

void razeMansion(Object) {
    // Clears the three material counts along with the level.
    game().homeLv = game().inputMaterial1 = game().inputMaterial2 = game().inputMaterial3 = 0;
    logInfo("宅邸等级归零");
}

void lowerMansion(Object) {
    game().homeLv = std::max(game().homeLv - 1, 0);
    logInfo("宅邸等级-1");
}

void raiseMansion(Object) {
    // Capped, so a mansion at level 24 stays there.
    game().homeLv = std::min(game().homeLv + 1, highestMansion);
    logInfo("宅邸等级+1");
}

void promote(Object panel) {
    // Hidden whether or not a window follows; at the highest title none opens.
    panel.hide();
    if (game().title < highestTitle)
        windowManagerClass::onlyOpenNewWindow(windowName::titleUpgradingWindow);
    logInfo("打开头衔升级窗口");
}

void resetCityListGuide(Object) {
    game().firstCityListWindow = game().firstCityList2Window = false;
    logInfo("重置城市列表教程");
}

void chooseHeirloom(Object panel) {
    panel.hide();
    // With every heirloom owned there is nothing to choose, so no window opens.
    if (!HeirloomWindowClass::heirloomsNotOwned().empty())
        windowManagerClass::onlyOpenNewWindow(windowName::HeirloomSelectWindow);
    logInfo("打开传家宝选择窗口");
}

void showAchievementToast(Object) {
    const Object toast = engine::findInScene("UICanvas")["achieveWindow/achieveBg"];
    toast.show();
    logInfo("打开成就获得提示");
    // The callback holds its own copy of the handle, as it runs three seconds after this function
    // has returned.
    engine::Sequence(toast).wait(toastSeconds).call([toast] { toast.hide(); });
}

void grantFacePill(Object) {
    ++game().yirongCard;
    logInfo("易容丹+1");
}

void grantFortune(Object) {
    // The amount does not fit in 32 bits.
    toolClass::addMoney(5'000'000'000, moneyType::award);
    logInfo("银两+5000000000");
}

// Does nothing but hold place 12 in the table, so that the buttons after it keep their numbers.
void spare(Object) {}

void raiseHighSpeed(Object) {
    // Raised before it is formatted, so the log shows the new speed.
    logInfo(fmt::format("提升高速模式速度:{0}", ++session().run.highSpeed));
}

void stepTitle(int step) {
    // Clamped at both ends: lowering a title of -1 leaves it at -1.
    game().title = std::clamp(game().title + step, lowestTitle, highestTitle);
    playerMoveClass::checkPeopleInitAnim();
}

void raiseTitle(Object) {
    stepTitle(+1);
    logInfo("头衔+1");
}

void lowerTitle(Object) {
    stepTitle(-1);
    logInfo("头衔-1");
}

void loseMoney(Object) {
    toolClass::addMoney(-500'000, moneyType::RandomCost);
    logInfo("银两-500000");
}

void grantFame(Object) {
    fameClass::changeFame(1000);
    logInfo("商誉+1000");
}

void createRivals(Object) {
    firmTool::InitEnymyFirm();
    logInfo("竞争对手初始化");
}

void copyUntranslated(Object) {
    GameSceneStartClass::CopyUnTransText();
    logInfo("获取未翻译文本");
}

/// What "Button0" to "Button19" do.
constexpr void (*actions[])(Object panel){
    // The position is the button's number: `showAchievementToast` is at index 9 and belongs to
    // "Button9". Inserting or removing an entry shifts all later buttons, so replace `spare` or
    // append instead.
    grantDeeds,   grantHeirlooms,     grantTreasures, razeMansion,          lowerMansion,  raiseMansion,
    promote,      resetCityListGuide, chooseHeirloom, showAchievementToast, grantFacePill, grantFortune,
    spare,        raiseHighSpeed,     raiseTitle,     lowerTitle,           loseMoney,     grantFame,
    createRivals, copyUntranslated};

/// A developer's shortcuts through the game.
class Panel : public engine::Component {
public:
    void closeDebugWindow() { object().hide(); }

private:
    void onCreate() override {
        // The loop's bound comes from the table, so a new entry at the end needs a matching button
        // in the scene. `index` is captured by value because the click comes long after the loop.
        for (std::size_t index = 0; index < std::size(actions); ++index)
            onClick(find(fmt::format("bg/Scroll View/Viewport/Content/Button{}", index)),
                    [this, index] { actions[index](object()); });
    }
};

const engine::Registration<Panel> registration{"debugWIndowClass", {{"closeDebugWindow", &Panel::closeDebugWindow}}};

} // namespace
} // namespace debugWIndowClass

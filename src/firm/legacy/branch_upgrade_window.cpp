/*
 * Lets the player raise the branch of the current city by several levels at once. Opening the
 * window sets the slider's range from the present level to the cap of the city's rank; moving the
 * slider redraws the gains and the price, and confirming checks the means before the upgrade is
 * carried out. Levels and price are read anew at each step, so the session's current city must
 * stay the same while the window is open. A small handler for another window, which recounts
 * commission, follows at the end.
 */
#include "core/rules/city_data.h"
#include "core/rules/static_data.h"
#include "core/services/dialogue.h"
#include "core/services/pointers.h"
#include "core/state/records/branch.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/ui/slider.h"
#include "firm/legacy/branch_caravans.h"
#include "firm/legacy/branch_rates.h"

#include <fmt/format.h>

using LanguageData::blankTrans;

namespace upgradeFirmWindowClass {
namespace {

int currentLevel() {
    return dataToolClass::findSelfFirmData(session().map.currentCityName).get(branch::firmLv);
}

// The cap depends on the rank of the city alone, not on the branch's present level.
int topLevel() {
    return returnFirmMaxLvClass::returnFirmMaxLv(GetCityData::RankByName(session().map.currentCityName));
}

std::string growthBonusText(int level) {
    return numberText(static_cast<float>(level) * staticData::firmLvAddChengzhang) + "%";
}

std::string priceText(UpgradePrice price) {
    return fmt::format("{0} {1}{2} {3}{4}{5}", trans("需要"), toolClass::returnShortMoney(price.money),
                       blankTrans() + trans("两"), price.fame, blankTrans(), trans("商誉"));
}

/// Sells a branch the levels up to the one chosen on the slider.
class Window : public engine::Component {
public:
    void sliderOnChange() {
        const int now = currentLevel();
        // The test is "at least", not "equal", because a level above the cap must also count as
        // finished.
        const bool atTheTop = now >= topLevel();
        const auto showChange = [&](std::string_view field, auto textOf) {
            // Below the cap a field shows both values, such as "5 → 8" for a level 5 branch with
            // the slider at 8. At the cap there is nothing to compare, so the present value stands
            // alone.
            setText(find(field)["value"], atTheTop ? textOf(now) : textOf(now) + " → " + textOf(chosenLevel()));
        };
        // A branch holds as many caravans as it has levels, so the level itself is the count.
        showChange("teamCount", [](int level) { return numberText(level); });
        showChange("teamLv",
                   [](int level) { return numberText(returnFirmTeamLvMaxClass::returnFirmTeamLvMax(level)); });
        showChange("growth", growthBonusText);
        setText(find("resultLabel"), atTheTop ? trans("商号等级已到达上限")
                                              : priceText(priceOfLevel(session().map.currentCityName, chosenLevel())));
    }

    void okButtonFunc() {
        toolClass::destoryFinger(find("OKButton"));
        const int level = chosenLevel();
        // The slider starts at the present level, so confirming without moving it ends here and
        // costs nothing.
        if (level <= currentLevel())
            return;
        const UpgradePrice price = priceOfLevel(session().map.currentCityName, level);
        // Fame and money are both checked before `upgradeBranch` is called, so a refusal leaves
        // the branch as it was.
        if (game().fame < price.fame)
            return showAlert("商誉不足");
        if (refusedForLackOfMoney(static_cast<float>(price.money)))
            return;
        upgradeBranch(session().map.currentCityName, level);
        backButtonClass::backButtonStatic();
        showAlert(trans(session().map.currentCityName) + blankTrans() + trans("商号等级提升至") + blankTrans() +
                  numberText(level));
    }

private:
    void onOpen() override {
        setText(find("rankLabel"), fmt::format("{0} · {1}\n{2} {3}", trans(session().map.currentCityName),
                                               trans(GetCityData::RankByName(session().map.currentCityName)),
                                               trans("商号等级上限为"), bold(numberText(topLevel()))));
        find("lvMaxLabel")
            .setShown(dataToolClass::findSelfFirmData(session().map.currentCityName).get(branch::lvAllMax));
        // The upper end is never below the lower one, even for a branch whose level exceeds its
        // cap; at or above the cap the range shrinks to a single value.
        slider().setRange(static_cast<float>(currentLevel()), static_cast<float>(std::max(currentLevel(), topLevel())));
        slider().setValue(slider().min());
        // Called directly so that the labels are filled on opening, before the player has touched
        // the slider.
        sliderOnChange();
        // The exchange reads and clears the flag in one step, which keeps the hint from coming
        // back at the next opening.
        if (std::exchange(game().firstUpdateFirmFinger, false))
            showHint();
    }

    void showHint() const {
        // The general managers are the next thing to be explained.
        game().firstFirmHeadFinger = true;
        toolClass::addFinger(find("OKButton"));
        peopleWindowClass::addNewPeopleSay(
            {"商号的等级越高，能容纳的商队就越多、越强。", "拖动滑块选好等级，再按下升级吧。"});
        peopleWindowClass::openPeopleWindow();
    }

    engine::Slider& slider() const { return find("Slider").get<engine::Slider>(); }
    int chosenLevel() const { return toInt(slider().value()); }
};

const engine::Registration<Window> registration{
    "upgradeFirmWindowClass", {{"sliderOnChange", &Window::sliderOnChange}, {"okButtonFunc", &Window::okButtonFunc}}};

} // namespace
} // namespace upgradeFirmWindowClass

namespace minusTeamWindowClass {
namespace {

/// No caravan is removed: confirming only recounts the commission.
void OKButtonFunc() {
    // Called for the total it stores; the returned sum is not needed here.
    checkFirmMonthlyClass::calTotalYongjin();
    backButtonClass::backButtonStatic();
}

const engine::GlobalHandlers handlers{{"minusTeamWindowClass::OKButtonFunc", OKButtonFunc}};

} // namespace
} // namespace minusTeamWindowClass

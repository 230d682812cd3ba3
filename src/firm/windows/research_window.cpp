/*
 * Shows the techs as tiles and, for the selected one, its present level, next level and price. A
 * click on a tile changes SelectKeji and redraws, and onOpen() derives the visible panels from
 * that selection. ClickUpgrade() runs its checks in turn and starts the research when they all
 * pass.
 */
#include "core/windows/window.h"
#include "firm/rules/research.h"
#include "firm/rules/techs.h"
#include "tasks/rules/tutorial.h"

#include <fmt/format.h>

using engine::Object;
using GetFirmTech::levelOf;

namespace ShanghaoKejiWindowClass {
namespace {

void showLevel(Object block, ShanghaoKejiEnum tech, int level) {
    setText(block["Name"], fmt::format("{0}({1} {2})", trans(enumName(tech)), trans("等级"), level));
    setText(block["Effect"], GetFirmTech::TechEffectText(tech, level));
}

/// The eight techs, and the next level of the one that is selected.
class Window : public engine::Component {
public:
    void ClickUpgrade() {
        if (IsUpgrading())
            return showAlert("有正在研学的项目，无法同时进行多个研学");
        // A research may have ended since the window was drawn.
        const ShanghaoKejiEnum tech = SelectKeji.value();
        // With no level left there is nothing to pay for, so the window is drawn again and the
        // button gives way to the BottomMax panel.
        if (!hasNextLevel(tech))
            return redraw();
        if (refusedForLackOfMoney(static_cast<float>(nextLevelCost(tech))))
            return;
        if (game().YanxueDian < 1)
            return alertWindowClass::LackOfYanxueDian();
        // Reached after the checks for a running research, a next level, money and at least one
        // research point, so a refusal leaves nothing started.
        startResearch(tech);
        backButtonClass::backButtonStatic();
        showAlert("开始研学");
        TutorialTaskClass::AddNewTutorialRecord(TutorialRecordEnum::Yanxue);
    }

private:
    void onOpen() override {
        rebuildList(find("Left"), ReturnResource::returnPrefeb("line/ShanghaoKejiLine"), enumValues<ShanghaoKejiEnum>,
                    [this](Object tile, ShanghaoKejiEnum tech) { showTech(tile, tech); });
        setText(find("points/value"), game().YanxueDian);
        find("hint").setShown(!SelectKeji);
        find("Right").setShown(SelectKeji.has_value());
        if (SelectKeji)
            showSelected(find("Right"), *SelectKeji);
    }

    void showTech(Object tile, ShanghaoKejiEnum tech) {
        const std::string name(enumName(tech));
        // The enum's name serves as tile name, image file name and translation key alike, so
        // renaming an enum value affects all three.
        tile.setName(name);
        setImage(tile["Image"], ReturnResource::returnImage_Icon("ShanghaoKeji/" + name));
        // An empty selection compares unequal to any tech, so no tile is marked until one is
        // picked.
        tile["SelectBg"].setShown(SelectKeji == tech);
        setText(tile["Text"], fmt::format("{0}\n {1} {2}", trans(name), trans("等级"), levelOf(tech)));
        onClick(tile, [this, tech] {
            // A second click on the selected tile clears the selection; a click on another tile
            // moves it there.
            SelectKeji = SelectKeji == tech ? std::nullopt : std::optional(tech);
            redraw();
        });
    }

    static void showSelected(Object panel, ShanghaoKejiEnum tech) {
        const bool open = hasNextLevel(tech);
        showLevel(panel["Top"], tech, levelOf(tech));
        panel["Bottom"].setShown(open);
        panel["Button"].setShown(open);
        panel["BottomMax"].setShown(!open);
        if (!open)
            return;
        // A tech at level 3 shows level 4 here. The early return above keeps this from asking for
        // a level past the last.
        showLevel(panel["Bottom"], tech, levelOf(tech) + 1);
        setText(panel["Button/Money/Text"], moneyText(nextLevelCost(tech)));
    }

    // Empty while no tile is selected. ClickUpgrade() reads it with value(), which throws when
    // empty, so the Right panel that holds the upgrade button stays hidden until then.
    std::optional<ShanghaoKejiEnum> SelectKeji;
};

const engine::Registration<Window> registration{"ShanghaoKejiWindowClass", {{"ClickUpgrade", &Window::ClickUpgrade}}};

} // namespace
} // namespace ShanghaoKejiWindowClass

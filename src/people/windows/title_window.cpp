/*
 * Presents the next title with its requirements and rewards, and opens the ceremony that grants
 * it. Opening first settles whether the head already has the highest title; if not, offer fills in
 * the badge, the rewards and `finish`. The button goes by that stored `finish`, and the title
 * itself is raised later, by the ceremony's window.
 */
#include "core/rules/static_data.h"
#include "core/services/pointers.h"
#include "core/windows/window.h"
#include "engine/ui/widgets.h"
#include "firm/rules/titles.h"
#include "people/windows/title_badge.h"
#include "travel/rules/vehicles.h"

namespace titleWindowClass {
namespace {

using engine::Object;

struct Reward {
    std::string_view icon;
    std::string text;
};

std::array<Reward, 2> rewardsOf(int title) {
    const Reward slot{"Image/icon/Zaiju/ZaijuMa",
                      trans("载具最大数量 {Value}", {{"Value", ZaijuWindowClass::CalZaijuMaxWithInt(title)}})};
    // Title 0 brings marriage in place of treasure points, so the table is not read for it. For
    // the others, at() throws if the title lies past the end of the table instead of reading
    // beyond it.
    if (title == 0)
        return {Reward{"Icon/family", trans("可以成亲")}, slot};
    const int points = TitleToBaowuDianAward.at(static_cast<std::size_t>(title));
    return {slot, Reward{"Image/icon/chuanjiabao/jubaopen", trans("宝物点奖励 {Value}", {{"Value", points}})}};
}

/// The next title: what it asks, what it brings, and the button that claims it.
class Window : public engine::Component {
public:
    void finishButtonFunc() {
        if (!finish)
            return showAlert("不满足称号晋升条件");
        windowManagerClass::openNewWindow(object(), windowName::titleUpgradingWindow);
    }

private:
    void onOpen() override {
        const bool atTop = game().title >= staticData::highestTitle;
        dressHead(figure, game().title);
        setTextTrans(find("titleNow/Text"), titleKey(game().title));
        upgrade.setShown(!atTop);
        levelMax.setShown(atTop);
        listRequirements();
        // At the top there is no title + 1 to offer. If the highest title were 5, a head at 4
        // would be offered 5 and a head at 5 would see levelMax.
        if (!atTop)
            offer(game().title + 1);
    }

    void listRequirements() {
        // Rows of an earlier opening have to go first, or the requirements would be listed twice.
        toolClass::cleanAllChildren(needList);
        for (const Requirement& requirement : requirements()) {
            const Object row = (requirement.met() ? greenLine : redLine).instantiate(needList);
            setText(row["Text"], requirement.text());
            row["progress"].get<engine::Slider>().setValue(requirement.progress());
        }
    }

    void offer(int next) {
        showTitle(nextTitleBrand, next);
        rebuildList(upgradeList, upgradeLine, rewardsOf(next), [](Object row, const Reward& reward) {
            setImage(row["icon"], engine::Sprite(reward.icon));
            setText(row["Text"], reward.text);
        });
        // Out of reach is a matter of style: the click still arrives, and finishButtonFunc answers
        // it with an alert. A finger left from an earlier opening is taken away in that case, so
        // it does not point at a button that refuses.
        finish = canBePromoted();
        engine::restyle(finishButton, finish ? "primary" : "out-of-reach");
        if (!finish)
            toolClass::destoryFinger(finishButton);
        else if (game().firstUpTitleFinger)
            toolClass::addFinger(finishButton);
    }

    Object figure = ref("figure");
    Object nextTitleBrand = ref("nextTitleBrand");
    Object needList = ref("needList");
    Object greenLine = ref("greenLine");
    Object redLine = ref("redLine");
    Object upgradeList = ref("upgradeList");
    Object upgradeLine = ref("upgradeLine");
    Object finishButton = ref("finishButton");
    Object upgrade = ref("upgrade");
    Object levelMax = ref("levelMax");
    /// Every requirement was met when the window was built.
    bool finish = false;
};

const engine::Registration<Window> registration{"titleWindowClass", {{"finishButtonFunc", &Window::finishButtonFunc}}};

} // namespace
} // namespace titleWindowClass

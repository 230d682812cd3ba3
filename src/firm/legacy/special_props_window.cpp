/*
 * Fills the special props window from a constant table. On opening, the rows are matched in table
 * order to the scene objects prop1, prop2 and so on, and a slot looks owned or locked depending on
 * whether the row's id is in the player's prop list. Tapping a slot fills a detail panel from the
 * same row and opens it, for locked props too, so the player can read how a prop is obtained.
 */
#include "core/rules/list_tools.h"
#include "core/rules/static_data.h"
#include "core/windows/window.h"

#include <fmt/format.h>

using engine::Object;
using LanguageData::blankTrans;

namespace PropWindowClass {
namespace {

/// A reward that was promised for a number of chief branches. Nothing grants one, or applies its effect.
struct SpecialProp {
    std::string_view id;
    // Appears in the hint text; whether a slot counts as owned does not depend on it.
    int chiefFirmsNeeded;
    std::string_view effect;
    float value = 0; ///< None is shown for 0.
    // Written straight after the number; rows that leave it out show the bare number.
    std::string_view unit;
};

// The position of a row picks its slot: the fifth row goes to the object prop5, so reordering rows
// moves props in the window.
constexpr SpecialProp props[]{
    {"shuihu", 5, "前往西域府需要的道具"},
    {"zhanmao", 15, "前往吐蕃府需要的道具"},
    {"beilou", 25, "载货量永久+", staticData::beilouAdd},
    {"suanpan", 35, "砍价力永久+", staticData::suanpanAdd, "%"},
    {"shenxingxue", 45, "移动速度永久+", staticData::shenxingRate, "%"},
    {"lvchePlus", 55, "载货量永久+", staticData::lvchePlusAdd},
    {"jingshangyaolue", 65, "砍价力永久+", staticData::jingshangyaolueAdd, "%"},
    {"zhaocaixiongmao", 75, "移动速度永久+", staticData::xiongmaoRate, "%"},
};

std::string describe(const SpecialProp& prop) {
    std::string effect = trans(prop.effect);
    if (prop.value != 0)
        effect += blankTrans() + numberText(prop.value) + std::string(prop.unit);
    const std::string hint =
        trans("首席商号达到") + blankTrans() + numberText(prop.chiefFirmsNeeded) + blankTrans() + trans("家后获得");
    return fmt::format("{0}\n{1}\n{2}\n{3}", bold(trans("效用")), effect, bold(trans("获取提示")), hint);
}

/// The eight special props, owned or locked.
class Window : public engine::Component {
public:
    void clickTeamWindow() { windowManagerClass::openNewWindow(object(), windowName::teamWindow); }

private:
    void onOpen() override {
        int number = 0;
        for (const SpecialProp& prop : props)
            fillSlot(find(fmt::format("prop{}", ++number)), prop);
    }

    void fillSlot(Object slot, const SpecialProp& prop) const {
        // Ownership is membership of the id in this list, so the ids here must match the stored
        // ones exactly.
        const bool owned = listToolClass::listContainString(game().playerPropList, prop.id);
        setImage(slot, ReturnResource::returnImage(owned ? "window/propBg" : "window/propBgGray"));
        setImage(slot["Image"], owned ? ReturnResource::returnImage_Icon("prop/" + std::string(prop.id))
                                      : ReturnResource::returnLockIcon());
        // Keeping a reference to the row is sound because the table has static storage and
        // outlives the click handler.
        onClick(slot, [this, &prop] { showDetail(prop); });
    }

    void showDetail(const SpecialProp& prop) const {
        const Object detail = find("propDetailWindow");
        setText(detail["propName"], trans("Specialprop") + "  " + trans(prop.id));
        setText(detail["propEffect"], describe(prop));
        windowManagerClass::onlyOpenNewWindow(detail);
    }
};

const engine::Registration<Window> registration{"PropWindowClass", {{"clickTeamWindow", &Window::clickTeamWindow}}};

} // namespace
} // namespace PropWindowClass

/*
 * Draws title badges and the head's dress for the windows, and sets the promotion mark on both
 * badges of the HUD.
 */
#include "people/windows/title_badge.h"

#include "core/rules/lookups.h"
#include "core/services/pointers.h"
#include "core/windows/window.h"
#include "firm/rules/titles.h"
#include "people/rules/living_family.h"

namespace titleWindowClass {
namespace {

engine::Object onHud(std::string_view path) {
    // Without the windows' node there is nothing to search from, and callers can test the empty
    // object.
    const engine::Object windows = windowManagerClass::windowFatherNode();
    return windows ? windows.parent()["UIFatherNode"][path] : engine::Object{};
}

} // namespace

engine::Object returnTitleBrand() {
    return onHud("PCUI/headerLeft/titleBrand");
}

void upgradCheck() {
    const engine::Object desktopBadge = returnTitleBrand();
    // The desktop badge stands for the whole HUD: if it is missing, the header's badge is left
    // alone too.
    if (!desktopBadge)
        return;
    const bool due = canBePromoted();
    for (const engine::Object badge : {desktopBadge, onHud("headerBottom/titleBrand")})
        badge["gantanhao"].setShown(due);
    // The finger comes on top of the mark, for as long as firstUpTitleFinger is set.
    if (due && game().firstUpTitleFinger)
        toolClass::addFinger(desktopBadge, false, Pointing::down);
}

void showTitle(engine::Object badge, int title) {
    setImage(badge, ReturnResource::returnImage_Icon("title/" + titleKey(title)));
    setTextTrans(badge["Text"], titleKey(title));
}

void dressHead(engine::Object figure, int title) {
    const std::string_view bossGender = isMale(dataToolClass::returnBossData()) ? "man" : "woman";
    setImage(figure, ReturnResource::playerFrontImage(bossGender, title));
}

} // namespace titleWindowClass

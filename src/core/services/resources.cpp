/*
 * Turns short names into sprites and object templates by building their asset paths. Most pictures
 * go through spriteIn, which joins a folder and a name and has the engine pick the copy in the
 * reader's script. The switch, padlock, title and mansion pictures skip that step.
 */
#include "core/services/resources.h"

#include "core/state/enum_names.h"
#include "core/state/settings.h"
#include "engine/scene/scene.h"

#include <fmt/format.h>

#include <algorithm>

namespace ReturnResource {
namespace {

/// A picture that holds words shows its copy in the reader's script, where it has one.
engine::Sprite spriteIn(std::string_view folder, std::string_view name) {
    return engine::Sprite(engine::inReadersScript(fmt::format("{}{}", folder, name)));
}

} // namespace

engine::Sprite returnImage(std::string_view path) {
    return spriteIn("Image/", path);
}

std::string scriptEnding() {
    // Pictures for "CN" carry no ending, while any other language is appended as it stands:
    // "shop/sign" stays so for "CN" and becomes "shop/signEN" for "EN".
    const std::string& language = CoverClass::sysData.language;
    return language == "CN" ? "" : language;
}

engine::Sprite letteredImage(std::string_view path) {
    return returnImage(std::string(path) + scriptEnding());
}

engine::Sprite returnImage_Icon(std::string_view path) {
    return spriteIn("Image/icon/", path);
}

engine::Sprite ButtonType(ButtonTypeEnum type) {
    // The enumerator's number is the index, so this order must follow ButtonTypeEnum: redSquare is
    // 4 and gives "cinnabar". at() throws for a value past the end.
    constexpr std::array looks{"disabled", "azure", "ivory", "jade", "cinnabar"};
    return spriteIn("Kit/button-", looks.at(static_cast<std::size_t>(type)));
}

engine::Sprite returnToggleSelect(bool select) {
    return engine::Sprite(select ? "Kit/check-on" : "Kit/check-off");
}

engine::Sprite returnLockIcon() {
    return engine::Sprite("Icon/lock");
}

engine::Sprite returnGameSpeedIcon(std::string_view name) {
    return spriteIn("Image/icon/PCUI/control/", name);
}

engine::Sprite returnGoodIcon(std::string_view goodName) {
    return spriteIn("Image/goods/", goodName);
}

engine::Sprite returnJieriBanner(std::string_view name) {
    return spriteIn("Image/banner/jieri/", name);
}

engine::Sprite returnHeirloomIcon(std::string_view goodName) {
    return spriteIn("Image/icon/chuanjiabao/", goodName);
}

engine::Sprite returnZhenbao(std::string_view goodName) {
    return spriteIn("Image/icon/zhenbao/", goodName);
}

engine::Sprite returnAchieveIcon(std::string_view name) {
    return spriteIn("Image/icon/achieve/", name);
}

engine::Sprite enemyFlag(std::string_view enemyName) {
    return spriteIn("Image/enemy/flag/", enemyName);
}

engine::Sprite playerFrontImage(std::string_view gender, int title) {
    return engine::Sprite(fmt::format("Image/peopleMove/{0}Title{1}Front", gender, title));
}

engine::Sprite returnHouseIcon(int lv) {
    constexpr int firstSharedIcon = 6;
    constexpr int grandestIcon = 15;
    // Integer division pairs the levels: 6 and 7 give icon 6, 8 and 9 give 7, 24 and 25 give 15.
    // From 26 on, the cap below keeps the icon at 15.
    const int icon = lv < firstSharedIcon ? lv : firstSharedIcon + (lv - firstSharedIcon) / 2;
    return engine::Sprite(fmt::format("Image/icon/house/houseIcon{0}", std::min(icon, grandestIcon)));
}

engine::Object returnPrefeb(std::string_view path) {
    return engine::objectTemplate(fmt::format("Prefeb/{}", path));
}

} // namespace ReturnResource

engine::Object returnPrefeb::linePrefeb(std::string_view prefebName) {
    return ReturnResource::returnPrefeb(fmt::format("line/{}", prefebName));
}

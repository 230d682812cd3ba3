#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

#include <string_view>

/// The looks a button can take.
enum class ButtonTypeEnum { grayButton, blueButton, brownButton, greenButton, redSquare };

/// Pictures by the id of what they show. One that does not exist draws nothing.
namespace ReturnResource {

/// The picture at `path` below "Image/". Here and below, a picture that holds words shows its copy in the reader's
/// script where it has one ("TC" after the path).
engine::Sprite returnImage(std::string_view path);
/// A picture below "Image/" that has words in it, in the current language: "TC" or "EN" follows the path.
engine::Sprite letteredImage(std::string_view path);
/// What follows the name of a picture with words in it for the current language: nothing, "TC" or "EN".
std::string scriptEnding();

/// The picture at `path` below "Image/icon/".
engine::Sprite returnImage_Icon(std::string_view path);

/// A button's background.
engine::Sprite ButtonType(ButtonTypeEnum type);
/// A switch or a single choice, on or off.
engine::Sprite returnToggleSelect(bool select);
/// The padlock.
engine::Sprite returnLockIcon();
/// One of the speed controls.
engine::Sprite returnGameSpeedIcon(std::string_view name);

/// A good.
engine::Sprite returnGoodIcon(std::string_view goodName);
/// A festival's banner.
engine::Sprite returnJieriBanner(std::string_view name);
/// An heirloom.
engine::Sprite returnHeirloomIcon(std::string_view goodName);
/// A rare treasure.
engine::Sprite returnZhenbao(std::string_view goodName);
/// An achievement.
engine::Sprite returnAchieveIcon(std::string_view name);
/// A rival firm's flag.
engine::Sprite enemyFlag(std::string_view enemyName);
/// The head of the family in the dress of a title, seen from the front. `gender` is "man" or "woman".
engine::Sprite playerFrontImage(std::string_view gender, int title);
/// The mansion at a level. From level 6 on, two levels share a picture.
engine::Sprite returnHouseIcon(int lv);

/// The object template at `path` below "Prefeb/". It is an error if there is none.
engine::Object returnPrefeb(std::string_view path);

} // namespace ReturnResource

namespace returnPrefeb {

/// The template of a list's rows.
engine::Object linePrefeb(std::string_view prefebName);

} // namespace returnPrefeb

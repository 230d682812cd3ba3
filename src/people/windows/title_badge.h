#pragma once

#include "engine/scene/object.h"

/// The mark on the HUD's title badge that says a promotion is waiting.
namespace titleWindowClass {

/// Lights the mark or puts it out. It never promotes.
void upgradCheck();
/// The title badge of the desktop's HUD; none outside the game scene.
engine::Object returnTitleBrand();
/// Puts a title's picture on a badge, and its name in the child "Text".
void showTitle(engine::Object badge, int title);
/// The head of the family at full length, in the dress of a title.
void dressHead(engine::Object figure, int title);

} // namespace titleWindowClass

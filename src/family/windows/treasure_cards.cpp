/*
 * Draws the treasure rows, the details panel and the selection frame that the treasure windows
 * have in common. It keeps no state: the caller owns the handle of the framed row.
 */
#include "family/windows/treasure_cards.h"

#include "core/windows/window.h"
#include "people/rules/treasures.h"

namespace {

engine::Sprite iconOf(std::string_view name) {
    return ReturnResource::returnImage("Baowu/" + std::string(name));
}

} // namespace

void fillTreasureLine(engine::Object line, std::string_view name) {
    setImage(line["Bg/Icon"], iconOf(name));
    // The background follows the treasure's level, so level 3 uses the image Home/grade3.
    setImage(line["Bg"], engine::Sprite("Home/grade" + numberText(BaowuWindowClass::treasureLevel(name))));
    setTextTrans(line["name"], name);
    setText(line["effect"], BaowuWindowClass::ReturnBaowuEffectText(name));
}

void showTreasureDetails(engine::Object details, std::string_view name) {
    // An empty name means no selection, which shows a casket and a prompt to choose.
    setImage(details["icon"], name.empty() ? engine::Sprite("Home/casket") : iconOf(name));
    setTextTrans(details["nameLabel"], name.empty() ? "请在左侧选择宝物" : name);
    setText(details["effectLabel"], BaowuWindowClass::ReturnBaowuEffectText(name));
}

// The handle is updated in place. The old frame is hidden first, so passing the same row again
// leaves it framed, and passing an empty object just removes the frame.
void moveTreasureFrame(engine::Object& framed, engine::Object line) {
    if (framed)
        framed["SelectBg"].hide();
    framed = line;
    if (framed)
        framed["SelectBg"].show();
}

/*
 * Holds the selection and purchase checks that windows selling rare treasures build on. A window
 * calls resetShelf on opening, fills its cells with fillCell, and asks mayBuySelection before it
 * sells. Clicking a cell moves the selection, which is kept both as the cell and as the treasure's
 * name.
 */
#include "family/windows/rare_treasure_shelf.h"

#include "core/windows/window.h"
#include "market/rules/warehouse_room.h"

#include <fmt/format.h>

using engine::Object;

namespace {

constexpr engine::Color soldOutTint = engine::Color::hex(0xA18787, 123.0f / 255);

} // namespace

void RareTreasureShelf::resetShelf() {
    selectObj = {};
    selectZhenBaoName.clear();
    buyButton.hide();
    // Room is measured only here, and mayBuySelection relies on the stored figure, so the shelf
    // has to be reset after a purchase. A warehouse of 100 with 97 used leaves 3.
    restLoad = game().wareHouseMax - WareHouseWindowClass::returnWarehouseUse();
    setText(title, fmt::format("{0}   {1} {2}", trans("购买后会存至仓库"), trans("仓库剩余容量"), restLoad));
}

void RareTreasureShelf::fillCell(Object cell, const std::string& treasure, int inventory) {
    setImage(cell["Icon"], ReturnResource::returnZhenbao(treasure));
    if (inventory < 1) {
        setImageColor(cell["Icon"], soldOutTint);
        cell["Icon/soldOut"].show();
    }
    setText(cell["inventoryLabel"], fmt::format("X {0}", inventory));
    setText(cell["ownLabel"], fmt::format("{0} {1}", trans("拥有"), game().playerZhenbaoData[treasure]));
    onClick(cell, [this, cell, treasure, inventory] { clickObj(cell, treasure, inventory); });
}

bool RareTreasureShelf::mayBuySelection(int price) const {
    // A full warehouse is reported even when nothing is selected. Without a selection the fame
    // test is skipped, and the answer is a silent no.
    if (restLoad < 1)
        showAlert("载货量不足");
    else if (selectObj && game().fame < price)
        showAlert("商誉不足");
    else
        return static_cast<bool>(selectObj);
    return false;
}

void RareTreasureShelf::clickObj(Object cell, const std::string& treasure, int inventory) {
    const bool inStock = inventory > 0;
    if (selectObj)
        selectObj["SelectBg"].hide();
    // Clicking a sold-out cell still drops the earlier selection, and the buy button goes with it.
    if (inStock)
        cell["SelectBg"].show();
    selectObj = inStock ? cell : Object();
    selectZhenBaoName = inStock ? treasure : "";
    buyButton.setShown(inStock);
}

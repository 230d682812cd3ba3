#pragma once

#include "engine/scene/component.h"

/// What the capital's shop and a travelling merchant share: rare treasures on offer, one of which is picked and bought
/// for fame. A cell has the children "Icon" (with "soldOut"), "inventoryLabel" and "ownLabel".
class RareTreasureShelf : public engine::Component {
protected:
    /// Drops the selection, and says how much room the warehouse has.
    void resetShelf();
    /// Shows a treasure's picture, stock and tally, and makes the cell selectable while there is stock.
    void fillCell(engine::Object cell, const std::string& treasure, int inventory);
    /// Whether a treasure is selected and can be stored and paid for. A refusal brings its alert.
    [[nodiscard]] bool mayBuySelection(int price) const;

    std::string selectZhenBaoName;

private:
    void clickObj(engine::Object cell, const std::string& treasure, int inventory);

    engine::Object buyButton = ref("buyButton");
    engine::Object title = ref("title");
    engine::Object selectObj;
    int restLoad = 0;
};

#pragma once

#include "engine/scene/component.h"
#include "frontend/saves/slots.h"

/// A window that lists the slots beside the details of the chosen one. The title has one, and so has the game.
class SlotList : public engine::Component {
protected:
    /// Reads every slot again, and chooses none.
    void rebuild();
    /// A row has been chosen, and its details are showing.
    virtual void clickBg(int slot, SlotSummary::State state) = 0;

    engine::Object comfirmWindow = ref("comfirmWindow");

private:
    void fillRow(engine::Object row, int slot);
    void ChangeSaveInfo(const SlotSummary& summary) const;

    engine::Object Content = ref("Content");
    engine::Object saveDataInfo = ref("saveDataInfo");
};

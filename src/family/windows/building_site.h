#pragma once

#include "engine/scene/component.h"

/// What the windows that found and raise the mansion share: the list of what the next level needs, and the panel that
/// deposits materials. Their layouts get both from `<building-needs>`.
class BuildingSite : public engine::Component {
public:
    /// Asks how much of material 1 or 2 to deposit.
    void openComfirmInputWindow(int index);
    void sliderChange();
    void okButton();
    /// Shows where material 1 or 2 is sold.
    void queryMaterial(int index);

protected:
    /// Fills in the needs, and decides `allowBuild`.
    void showNeeds();
    static bool moneyIsShort();

    bool allowBuild = false;

private:
    int chosenAmount() const;

    engine::Object moneyLabel = ref("moneyLabel");
    std::vector<engine::Object> materials = refs("material");
    engine::Object dealWindow = ref("dealWindow");
    int inputGoodIndex = 1;
};

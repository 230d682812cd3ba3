/*
 * Lets the player choose a new level for one vehicle on a slider and pay for it.
 * `openUpgradePanel` sets the slot and shows the panel, `onOpen` loads the record and the slider's
 * range, `SlideChange` keeps price and load in step with the slider, and `ComfirmUpgrade` hands
 * the chosen level to `postStation::upgrade`.
 */
#include "core/rules/header.h"
#include "core/services/dialogue.h"
#include "core/state/records/vehicle.h"
#include "core/windows/window.h"
#include "engine/ui/slider.h"
#include "tasks/rules/tutorial.h"
#include "travel/rules/post_station.h"
#include "travel/rules/vehicle_prices.h"
#include "travel/rules/vehicles.h"
#include "travel/windows/vehicle_rows.h"

#include <fmt/format.h>

using engine::Object;
using ZaijuWindowClass::returnZaijuLoad;

namespace ZaijuUpgradeWindowClass {
namespace {

/// Asks to which level a vehicle is to be raised.
class Panel : public engine::Component {
public:
    /// The slot of the vehicle, set by the opener.
    int ZaijuIndex = -1;

    void SlideChange() {
        const std::string& type = ZaijuData.get(vehicle::type);
        const int present = ZaijuData.get(vehicle::Lv);
        const int cost = ZaijuUpgradeCost(present, chosenLevel(), type);
        setText(SliderValueLabel, chosenLevel());
        setText(CostLabel, trans("花费铜钱") + " " + moneyText(cost));
        // The price alone decides whether the upgrade can be confirmed; the levels are not
        // compared here.
        setInteractable(OKButton, cost > 0);
        setText(EffectLabel, fmt::format("{0} {1} → {2}", trans("载重"), returnZaijuLoad(type, present),
                                         returnZaijuLoad(type, chosenLevel())));
    }

    void ComfirmUpgrade() {
        // A refusal returns before the panel is closed, so the player can pick another level.
        if (const Checked<postStation::StationQuote> raised = postStation::upgrade(ZaijuData, chosenLevel()); !raised)
            return showAlert(raised.refusal().text);
        // Has to precede the dialogue, so that the panel is still the top window when it is
        // closed.
        backButtonClass::closeTopWindow();
        peopleWindowClass::addNewPeopleSay("载具已经升级成功，还有其他事情吗？", speaker::postmaster);
        peopleWindowClass::openPeopleWindow();
        UIClass::RefreshUITopRight();
        TutorialTaskClass::AddNewTutorialRecord(TutorialRecordEnum::ShengjiZaiju);
    }

private:
    // The one place where the slider's float becomes a level, so the label, the price and the
    // upgrade itself agree.
    int chosenLevel() const { return toInt(Sl.get<engine::Slider>().value()); }

    void onOpen() override {
        // The slot must have been set: the default of -1 turns into a huge index, which `at`
        // rejects.
        ZaijuData = game().ZaijuData.at(static_cast<std::size_t>(ZaijuIndex));
        const int present = ZaijuData.get(vehicle::Lv);
        const int highest = ZaijuData.get(vehicle::LvMax);
        setImage(find("icon"), ReturnResource::returnImage_Icon("Zaiju/Zaiju" + ZaijuData.get(vehicle::type)));
        setText(MinLabel, present);
        setText(MaxLabel, highest);
        auto& slider = Sl.get<engine::Slider>();
        slider.setRange(static_cast<float>(present), static_cast<float>(highest));
        // The value is set silently and `SlideChange` called by hand, so the labels are filled
        // once at each opening, even if the slider already stood at this level.
        slider.setValueSilently(static_cast<float>(present));
        SlideChange();
    }

    Object SliderValueLabel = ref("SliderValueLabel");
    Object Sl = ref("Sl");
    Object MinLabel = ref("MinLabel");
    Object MaxLabel = ref("MaxLabel");
    Object CostLabel = ref("CostLabel");
    Object EffectLabel = ref("EffectLabel");
    Object OKButton = ref("OKButton");
    Record ZaijuData;
};

const engine::Registration<Panel> registration{
    "ZaijuUpgradeWindowClass", {{"SlideChange", &Panel::SlideChange}, {"ComfirmUpgrade", &Panel::ComfirmUpgrade}}};

} // namespace

void openUpgradePanel(Object window, int slot) {
    window["UpgradeWindow"].get<Panel>().ZaijuIndex = slot;
    // Puts the panel on the list of open windows, for `closeTopWindow` to find it later.
    backButtonClass::AddWindowList(window["UpgradeWindow"]);
    window["UpgradeWindow"].show();
}

} // namespace ZaijuUpgradeWindowClass

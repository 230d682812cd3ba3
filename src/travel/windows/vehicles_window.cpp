#include "core/rules/calendar.h"
#include "core/rules/static_data.h"
#include "core/state/records/vehicle.h"
#include "core/windows/window.h"
#include "engine/ui/kit.h"
#include "travel/windows/vehicle_rows.h"

using engine::Object;

namespace ZaijuDetailWindowClass {
namespace {

/// What the closer look is opened for.
struct DetailArgs {
    int ZaijuIndex = 0; ///< The slot to show.
};

/// One vehicle, with the day it was bought and how far it has gone.
class Window : public engine::Component {
public:
    DetailArgs args;

private:
    void onOpen() override {
        const Record cart = game().ZaijuData.at(static_cast<std::size_t>(args.ZaijuIndex));
        const std::int64_t kilometres = toInt64(cart.get(vehicle::TotalDistance) * staticData::OneMapDistanceKM);
        ZaijuInfoGenera(cart, find("Bg/ZaijuLine/ZaijuInfo"));
        setText(find("Bg/OtherInfo/Text"), bold(trans("购买日期")) + " " +
                                               dateTextClass::returnYMDDate(cart.get(vehicle::buyDate), dateMode::YMD) +
                                               "         " + bold(trans("总行进里程")) + " " +
                                               toolClass::returnShortMoney(kilometres) + LanguageData::blankTrans() +
                                               trans("公里"));
    }
};

const engine::Registration<Window> registration{"ZaijuDetailWindowClass"};

} // namespace
} // namespace ZaijuDetailWindowClass

namespace ZaijuWindowClass {
namespace {

/// The caravan's slots, one of which can be chosen for a closer look.
class Window : public engine::Component {
public:
    void OpenZaijuDetailWindow() {
        if (ZaijuIndex == noSlot)
            return;
        windowManagerClass::openWith<ZaijuDetailWindowClass::Window>(windowName::ZaijuDetailWindow,
                                                                     ZaijuDetailWindowClass::DetailArgs{ZaijuIndex});
    }

    /// No button is bound to this, since it would pass over the post station's test of the city.
    void UpgradeButtonFunc() {
        if (ZaijuIndex != noSlot)
            ZaijuUpgradeWindowClass::openUpgradePanel(object(), ZaijuIndex);
    }

private:
    static constexpr int noSlot = -1;

    void onOpen() override {
        choose(noSlot);
        showFleet(object(), Content, [this](Object row, const Record& cart, int slot) {
            if (cart.get(vehicle::exist))
                onClick(row, [this, row, slot] { toggle(row, slot); });
        });
    }

    void toggle(Object row, int slot) {
        if (slot == ZaijuIndex) {
            engine::markRow(row, engine::RowLook::plain);
            return choose(noSlot);
        }
        engine::selectRow(row);
        choose(slot);
    }

    void choose(int slot) {
        ZaijuIndex = slot;
        setInteractable(BottomButton, slot != noSlot);
    }

    Object Content = ref("Content");
    Object BottomButton = ref("BottomButton");
    int ZaijuIndex = noSlot;
};

const engine::Registration<Window> registration{
    "ZaijuWindowClass",
    {{"OpenZaijuDetailWindow", &Window::OpenZaijuDetailWindow}, {"UpgradeButtonFunc", &Window::UpgradeButtonFunc}}};

} // namespace
} // namespace ZaijuWindowClass

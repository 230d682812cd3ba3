/*
 * Draws the fleet for any window that lists it. `showFleet` writes the summary, then makes a row
 * for each entry of `vehicleSlots()`, fills the owned ones through `ZaijuInfoGenera` and lets the
 * caller finish each row. Children are found by name, so the window and the row prefab must keep
 * the names used here.
 */
#include "travel/windows/vehicle_rows.h"

#include "core/state/records/vehicle.h"
#include "core/windows/window.h"
#include "market/rules/cargo.h"
#include "travel/rules/vehicles.h"

#include <fmt/format.h>

using engine::Object;
using namespace ZaijuWindowClass;

namespace {

constexpr engine::Color TextColorGray = engine::Color::hex(0x575757);
constexpr engine::Color TextColorRed = engine::Color::hex(0xD70000);

std::string loadText(const Record& cart) {
    const int sound = returnZaijuLoad(cart.get(vehicle::type), cart.get(vehicle::Lv));
    const int worn = StatuToLoad(cart, sound);
    // An undamaged vehicle shows the plain figure. Otherwise the loss is given in whole percent,
    // rounded down: 150 left of 200 reads 150(-25%), and 299 left of 300 reads 299(-0%).
    if (worn == sound)
        return fmt::format("{0} {1}", trans("载重"), sound);
    return fmt::format("{0} {1}(-{2}%)", trans("载重"), worn, (sound - worn) * 100 / sound);
}

std::string fleetSummary() {
    const int load = goodMenuWindowClass::calTotalGoodLoad();
    return fmt::format("<b>{0}</b>  {1}/{2}    <b>{3}</b>  {4}/{5}    <b>{6}</b>  {7}", trans("载具数量"),
                       calOwnZaijuNum(), calZaijuMax(), trans("载重"), load, calLoadMax(), trans("综合移动速度"),
                       numberText(CalZaijuAveSpeed()));
}

} // namespace

void ZaijuDetailWindowClass::ZaijuInfoGenera(const Record& cart, Object block) {
    const std::string& type = cart.get(vehicle::type);
    setImage(block["icon"], engine::Sprite("Image/icon/Zaiju/Zaiju" + type));
    setText(block["info/name"], returnZaijuName(type));
    setText(block["info/Lv"],
            fmt::format("{0} {1}/{2}", trans("等级"), cart.get(vehicle::Lv), cart.get(vehicle::LvMax)));
    setText(block["info/load"], loadText(cart));
    setText(block["info/speed"], trans("速度") + " " + numberText(returnZaijuSpeed(type)));
    // The condition is set against `conditionCap`, which is worked out for this vehicle, and the
    // colour comes from `needsRepair` rather than from these rounded figures.
    setText(block["status"],
            fmt::format("{0} {1}/{2}", trans("状态"), toInt(cart.get(vehicle::statu)), toInt(conditionCap(cart))));
    setTextColor(block["status"], needsRepair(cart) ? TextColorRed : TextColorGray);
}

void ZaijuWindowClass::showFleet(Object window, Object list,
                                 const std::function<void(Object, const Record&, int)>& finishRow) {
    setText(window["header/Text"], fleetSummary());
    // Counts empty slots too, so the number handed to `finishRow` is the position in
    // `vehicleSlots()`, starting at 0. The callback holds it by reference and so has to run before
    // `showFleet` returns.
    int slot = 0;
    rebuildList(list, ReturnResource::returnPrefeb("line/ZaijuLine"), vehicleSlots(),
                [&](Object row, const Record& cart) {
                    const bool owned = cart.get(vehicle::exist);
                    row["ZaijuInfo"].setShown(owned);
                    row["noneLabel"].setShown(!owned);
                    if (owned)
                        ZaijuDetailWindowClass::ZaijuInfoGenera(cart, row["ZaijuInfo"]);
                    else
                        setTextTrans(row["noneLabel"], "空");
                    // Comes last so that the caller can overwrite what was set above, as the post
                    // station does with the label of an empty slot.
                    finishRow(row, cart, slot++);
                });
}

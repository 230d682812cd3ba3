/*
 * Lists the caravan's slots for one service of the post station and carries that service out on
 * the vehicles that the player clicks. `open` hands the service over in `args`, and each later
 * step branches on it. Row clicks gather records in `chosen` for the partial sale or repair, while
 * the buttons for the whole fleet ask `ownedVehicles()` afresh. Buying and upgrading go on in
 * windows of their own, and a finished sale or repair ends in `conclude`.
 */
#include "core/services/dialogue.h"
#include "core/state/records/vehicle.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/ui/kit.h"
#include "travel/rules/post_station.h"
#include "travel/rules/vehicle_prices.h"
#include "travel/rules/vehicles.h"
#include "travel/windows/post_station_windows.h"
#include "travel/windows/vehicle_rows.h"

using engine::Object;
using ZaijuWindowClass::ownedVehicles;

namespace YizhanSubWindowClass {
namespace {

using enum YizhanSubTypeEnum;

/// How the window speaks of one service. Only selling and repairing have buttons for some and for all.
struct Wording {
    std::string_view title;
    std::string_view hint;
    std::string_view some;
    // Left empty for buying and upgrading, which is how `onOpen` knows to hide both bulk buttons.
    std::string_view all;
};

/// In the order of `YizhanSubTypeEnum`.
constexpr std::array<Wording, 4> wordings{{
    {"购买载具", "点击空位购买载具"},
    {"出售载具", "点选要出售的载具", "部分出售", "全部出售"},
    {"修理载具", "点选要修理的载具", "部分修理", "全部修理"},
    {"升级载具", "点选要升级的载具"},
}};

// The enum value is the index, so `repair`, being 2, picks the third row. A new service needs its
// row at the same position, or this reads the wrong wording or runs past the array.
const Wording& wording(YizhanSubTypeEnum YizhanSubType) {
    return wordings[static_cast<std::size_t>(YizhanSubType)];
}

// Whatever is not a sale is priced as a repair, so this is called only where the bulk buttons are
// in use.
int totalFor(YizhanSubTypeEnum YizhanSubType, const RecordList& carts) {
    return YizhanSubType == sell ? postStation::saleValue(carts) : postStation::repairCost(carts);
}

// The caller decides `possible`, because the two buttons follow different rules: one goes by the
// amount, the other by whether a vehicle is chosen.
void showTotal(Object button, std::string_view caption, int total, bool possible) {
    setText(button["Text"], trans(caption) + "\n" + moneyText(total));
    setInteractable(button, possible);
}

void keeperSays(std::string_view line) {
    peopleWindowClass::addNewPeopleSay(line, speaker::postmaster);
    peopleWindowClass::openPeopleWindow();
}

void openOffer(int slot, bool preview) {
    YizhanBuyWindowClass::open({.ZaijuIndex = slot, .IsPreview = preview});
}

/// The caravan's slots at the post station, each offering the service that the player asked for.
class Window : public engine::Component {
public:
    ServiceArgs args;

    // A preview has no slot to fill, hence -1.
    void PreviewBuyButtonFunc() { openOffer(-1, true); }

    // Relies on the button being disabled while `chosen` is empty. A refused repair only shows its
    // reason: the choice stays, so the player can change it and try again.
    void ComfirmSellOrRepair() {
        if (refusedWhileBrowsing())
            return;
        if (args.YizhanSubType == sell) {
            postStation::sell(chosen);
            conclude("出售完成");
        } else if (const Checked<postStation::StationQuote> repaired = postStation::repair(chosen); !repaired) {
            showAlert(repaired.refusal().text);
        } else {
            conclude("修理完成");
        }
    }

    void ClickAllButton() {
        if (refusedWhileBrowsing())
            return;
        // A repair of the whole fleet runs at once, but a sale opens the confirmation first and
        // sells nothing here.
        if (args.YizhanSubType == repair)
            AllButtonFunc();
        else if (args.YizhanSubType == sell)
            windowManagerClass::onlyOpenNewWindow(find("ComfirmWindow"));
    }

    void AllButtonFunc() {
        if (refusedWhileBrowsing())
            return;
        if (args.YizhanSubType == sell) {
            backButtonClass::backButtonStatic();
            // Each vehicle is sold in a list of its own, while the repair below takes the fleet in
            // one call and gets one answer for it.
            for (const Record& cart : ownedVehicles())
                postStation::sell({cart});
            conclude("载具已全部出售");
        } else if (const Checked<postStation::StationQuote> repaired = postStation::repair(ownedVehicles());
                   !repaired) {
            showAlert(repaired.refusal().text);
        } else {
            conclude("载具已全部修理");
        }
    }

private:
    void onOpen() override {
        // Must come before the totals below, which would otherwise count vehicles picked at an
        // earlier opening.
        chosen.clear();
        setTextTrans(find("titleBar/windowTitle"), wording(args.YizhanSubType).title);
        setTextTrans(find("hint"), wording(args.YizhanSubType).hint);
        ZaijuWindowClass::showFleet(
            object(), Content, [this](Object row, const Record& cart, int slot) { offerService(row, cart, slot); });

        const bool inBulk = !wording(args.YizhanSubType).all.empty();
        SomeButton.setShown(inBulk);
        AllButton.setShown(inBulk);
        PreviewBuyButton.setShown(args.YizhanSubType == buy);
        if (inBulk) {
            const int total = totalFor(args.YizhanSubType, ownedVehicles());
            // A total of 0 disables the button, as there is nothing to be paid or earned.
            showTotal(AllButton, wording(args.YizhanSubType).all, total, total >= 1);
            checkBottomSellInfo();
        }
    }

    // Runs once for each slot, after `showFleet` has filled the row. An empty slot reacts to
    // clicks only when buying, an owned vehicle only in the other three services, and for a repair
    // only if it is worn.
    void offerService(Object row, const Record& cart, int slot) {
        if (!cart.get(vehicle::exist)) {
            if (args.YizhanSubType == buy) {
                setTextTrans(row["noneLabel"], "点击购买");
                row["noneLabel/plus"].show();
                onClick(row, [slot] { openOffer(slot, false); });
            }
            return;
        }
        if (args.YizhanSubType == sell)
            setText(row["ZaijuInfo/status"], trans("价格") + " " + moneyText(ReturnZaijuRestValue(cart)));
        if (args.YizhanSubType == sell || (args.YizhanSubType == repair && postStation::isWorn(cart)))
            onClick(row, [this, row, cart] { SellAndRepairClick(row, cart); });
        if (args.YizhanSubType == upgrade)
            onClick(row, [this, cart, slot] { askForUpgrade(cart, slot); });
    }

    void SellAndRepairClick(Object row, const Record& cart) {
        if (refusedWhileBrowsing())
            return;
        // `std::erase` returns how many equal records it removed, so one call both unselects the
        // vehicle and tells whether it was selected. Clicking A, B and A again leaves only B.
        const bool wasChosen = std::erase(chosen, cart) > 0;
        if (!wasChosen)
            chosen.push_back(cart);
        engine::markRow(row, wasChosen ? engine::RowLook::plain : engine::RowLook::selected);
        checkBottomSellInfo();
    }

    void checkBottomSellInfo() {
        // A choice is enough to enable this button, even if its total comes to 0.
        showTotal(SomeButton, wording(args.YizhanSubType).some, totalFor(args.YizhanSubType, chosen), !chosen.empty());
    }

    void askForUpgrade(const Record& cart, int slot) {
        if (refusedWhileBrowsing())
            return;
        // Compares the city with the highest level the vehicle can reach, not with its present
        // one: where the city's limit is 3, a level 1 vehicle with `LvMax` 5 is refused. The panel
        // opened below makes no such test itself.
        if (postStation::maxLevelIn(session().map.currentCityName) < cart.get(vehicle::LvMax))
            return keeperSays("抱歉，我的水平不足以升级这辆载具，请去更大的城市驿站问问看吧。");
        // At the top level the panel's slider would have a range of no length.
        if (cart.get(vehicle::Lv) >= cart.get(vehicle::LvMax))
            return keeperSays("这个载具已经是最大等级了。");
        // The panel finds the vehicle in `game().ZaijuData` by this index, so slots must be
        // numbered as they are there.
        ZaijuUpgradeWindowClass::openUpgradePanel(object(), slot);
    }

    // The message is queued first but shown last, once the list has been redrawn without the sold
    // vehicles or with the repaired ones.
    void conclude(std::string_view message) {
        alertWindowClass::addNewAlert(message);
        ZaijuWindowClass::ZaijuStatuCheck(0);
        redraw();
        alertWindowClass::openAlertWindow();
    }

    Object Content = ref("Content");
    Object SomeButton = ref("SomeButton");
    Object AllButton = ref("AllButton");
    Object PreviewBuyButton = ref("PreviewBuyButton");
    RecordList chosen;
};

const engine::Registration<Window> registration{"YizhanSubWindowClass",
                                                {{"PreviewBuyButtonFunc", &Window::PreviewBuyButtonFunc},
                                                 {"ComfirmSellOrRepair", &Window::ComfirmSellOrRepair},
                                                 {"ClickAllButton", &Window::ClickAllButton},
                                                 {"AllButtonFunc", &Window::AllButtonFunc}}};

} // namespace

void open(Object from, ServiceArgs args) {
    // The service has to be in place before the window opens, since `onOpen` reads it for the
    // title, the rows and the buttons.
    windowManagerClass::FindWindowByName(windowName::YizhanSubWindow).get<Window>().args = args;
    windowManagerClass::openNewWindow(from, windowName::YizhanSubWindow);
}
} // namespace YizhanSubWindowClass

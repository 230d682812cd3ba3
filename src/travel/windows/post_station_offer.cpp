/*
 * Shows a card for each kind of vehicle with the figures that it would have in this city, and buys
 * the one that is clicked. `open` passes in the slot to fill and whether this is only a preview,
 * `onOpen` fills the cards, and each card's button carries its own slot, kind and level to the
 * purchase.
 */
#include "core/rules/header.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "tasks/rules/tutorial.h"
#include "travel/rules/post_station.h"
#include "travel/rules/vehicle_prices.h"
#include "travel/rules/vehicles.h"
#include "travel/windows/post_station_windows.h"

#include <fmt/format.h>

using engine::Object;
using namespace ZaijuWindowClass;

namespace YizhanBuyWindowClass {
namespace {

void BuyZaiju(int ZaijuIndex, std::string_view ZaijuType, int MaxLv) {
    if (refusedWhileBrowsing())
        return;
    // A refusal shows its reason and leaves the window open, so another kind can be tried.
    if (const Checked<postStation::StationQuote> bought = postStation::buy(ZaijuIndex, ZaijuType, MaxLv); !bought)
        return showAlert(bought.refusal().text);
    // Closes the topmost window, so it must run before the alert opens on top.
    backButtonClass::closeTopWindow();
    showAlert("购买了新载具");
    UIClass::RefreshUITopRight();
    TutorialTaskClass::AddNewTutorialRecord(TutorialRecordEnum::BuyZaiju);
}

void showFigure(Object label, std::string_view caption, auto figure) {
    setText(label, trans(caption) + " " + numberText(figure));
}

void showOffer(const OfferArgs& args, Object card, std::string_view type, int maxLevel) {
    showFigure(card["info/MaxLv"], "最大等级", maxLevel);
    // Level 0 is the load when new: a base of 100 with 20 per level shows 100 here and 220 as the
    // most at level 6.
    showFigure(card["info/load"], "初始载重", returnZaijuLoad(type, 0));
    showFigure(card["info/MaxLoad"], "最大载重", returnZaijuLoad(type, maxLevel));
    showFigure(card["info/speed"], "速度", returnZaijuSpeed(type));
    showFigure(card["blueButton/price"], "价格", returnZaijuPrice(type, maxLevel));
    setInteractable(card["blueButton"], !args.IsPreview);
    // The slot is copied, but `type` is only a view, so its text must outlive the card. The ids of
    // the `vehicleTypes` table are what `onOpen` passes.
    onClick(card["blueButton"], [slot = args.ZaijuIndex, type, maxLevel] { BuyZaiju(slot, type, maxLevel); });
}

/// The three kinds of vehicle, as this city builds them.
class Window : public engine::Component {
public:
    OfferArgs args;

private:
    void onOpen() override {
        const int maxLevel = postStation::maxLevelIn(session().map.currentCityName);
        for (const VehicleType& kind : vehicleTypes)
            showOffer(args, find(fmt::format("bg/List/{}/ZaijuInfo", kind.id)), kind.id, maxLevel);
    }
};

const engine::Registration<Window> registration{"YizhanBuyWindowClass"};

} // namespace

void open(OfferArgs args) {
    windowManagerClass::openWith<Window>(windowName::YizhanBuyWindow, args);
}
} // namespace YizhanBuyWindowClass

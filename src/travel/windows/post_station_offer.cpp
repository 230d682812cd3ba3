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

void BuyZaiju(std::string_view ZaijuType, int MaxLv) {
    if (refusedWhileBrowsing() || !postStation::buy(ZaijuIndex, ZaijuType, MaxLv))
        return;
    backButtonClass::closeTopWindow();
    showAlert("购买了新载具");
    UIClass::RefreshUITopRight();
    TutorialTaskClass::AddNewTutorialRecord(TutorialRecordEnum::BuyZaiju);
}

void showFigure(Object label, std::string_view caption, auto figure) {
    setText(label, trans(caption) + " " + numberText(figure));
}

void showOffer(Object card, std::string_view type, int maxLevel) {
    showFigure(card["info/MaxLv"], "最大等级", maxLevel);
    showFigure(card["info/load"], "初始载重", returnZaijuLoad(type, 0));
    showFigure(card["info/MaxLoad"], "最大载重", returnZaijuLoad(type, maxLevel));
    showFigure(card["info/speed"], "速度", returnZaijuSpeed(type));
    showFigure(card["blueButton/price"], "价格", returnZaijuPrice(type, maxLevel));
    setInteractable(card["blueButton"], !IsPreview);
    onClick(card["blueButton"], [=] { BuyZaiju(type, maxLevel); });
}

/// The three kinds of vehicle, as this city builds them.
class Window : public engine::Component {
    void onOpen() override {
        const int maxLevel = postStation::maxLevelIn(session().map.currentCityName);
        for (const VehicleType& kind : vehicleTypes)
            showOffer(find(fmt::format("bg/List/{}/ZaijuInfo", kind.id)), kind.id, maxLevel);
    }
};

const engine::Registration<Window> registration{"YizhanBuyWindowClass"};

} // namespace
} // namespace YizhanBuyWindowClass

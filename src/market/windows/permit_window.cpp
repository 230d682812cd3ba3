/*
 * Sells the trading permit of the city on show. The text and the OK button both take the price
 * from permitCost(), and the button refuses a player who is elsewhere or short of money before
 * anything changes.
 */
#include "core/state/session.h"
#include "core/windows/window.h"
#include "market/rules/permit.h"
#include "travel/map/world_map.h"

namespace buyAllowWindowClass {
namespace {

/// Offers the city's trading permit, over its market.
class Window : public engine::Component {
public:
    void OKButtonFunc() {
        if (game().playerInCity != session().map.currentCityName)
            return showAlert("您不在当前城市");
        if (refusedForLackOfMoney(static_cast<float>(permitCost(session().map.currentCityName))))
            return;
        buyPermit(session().map.currentCityName);
        backButtonClass::dismissWindow(object());
        // Follows the purchase, so the window underneath is refreshed from the new state. The
        // alert window opens last, after the map's icons have been checked again.
        Refresh(object().parent());
        cityNodeData::cityNodeShowSmallIconCheck();
        alertWindowClass::openAlertWindow();
    }

private:
    void onOpen() override {
        const std::string cost = numberText(permitCost(session().map.currentCityName)) + LanguageData::Money();
        setText(text1, trans("要花费") + LanguageData::blankTrans() + colored(cost, "maroon"));
        setText(text2, trans("购买(购买文书)") + colored(trans(session().map.currentCityName), "maroon") +
                           trans("的经商许可文书吗?"));
    }

    engine::Object text1 = ref("text1");
    engine::Object text2 = ref("text2");
};

const engine::Registration<Window> registration{"buyAllowWindowClass", {{"OKButtonFunc", &Window::OKButtonFunc}}};

} // namespace
} // namespace buyAllowWindowClass

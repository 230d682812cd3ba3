#pragma once

#include "core/services/window_name.h"
#include "engine/scene/component.h"
#include "market/rules/deals.h"

#include <functional>

/// Refuses, with its alert, a deal in a city that the player is only browsing or has not reached.
[[nodiscard]] bool refusedFromAfar(std::string_view cityName);

/// What an amount panel asks about a deal, as text keys.
struct AmountWording {
    std::string_view title;
    std::string_view money;
    std::string_view weight;
};

/// What the two tabs of a market share: the side panels, the amount panel, and the way from an agreed deal through
/// the bargaining to its completion.
class MarketWindow : public engine::Component {
public:
    /// Set by the opener before the tab builds, and handed on to the other tab.
    BuyArgs args;

    void openGoodMenuWindow();
    void clickBargainOKButton();
    void clickBargainCancelButton(bool fromBaingainWindow);
    /// The bargaining has booked the deal: the amount panel goes, and the figures are shown anew.
    void dealSettled();

protected:
    /// The city's name, the cash, the load and the wage.
    void showSurroundings();
    /// Gives this window's place on the back stack to the other tab, which trades in the same city.
    void switchTo(WindowId tab);
    void goToWork();

    /// Asks how many units, up to `most.count`, and hands any number but 0 to `confirm`.
    void askAmount(const Deal& most, const AmountWording& wording, std::function<void(Deal)> confirm);
    engine::Object amountSlider() const { return amountPanel["Slider"]; }
    /// Shows a refusal in the place of the amount panel's totals.
    void refuseAmount(std::string_view reason);
    /// Refuses, with its alert, a deal here while the player is only browsing or has not reached the city.
    [[nodiscard]] bool refusedFromAfar() const { return ::refusedFromAfar(args.city); }

    /// Completes a deal at once, unless it brings an offer to bargain. `single` says that it came from the amount
    /// panel.
    void agree(const Deal& deal, bool single);
    /// Moves the money and the goods.
    virtual void book(const Deal& deal) = 0;
    virtual bool isBuying() const = 0;
    /// What the goods of the pending deal cost each, for a sale.
    virtual int unitCost() const { return 0; }

    /// The accountant's standing rate as the tab opened: what a deal gets unless the bargaining wins more.
    float priceOff = 0;

private:
    void complete();
    void tidyUp();

    engine::Object amountPanel = ref("amountPanel");
    engine::Object comfirmBargainWindow = ref("comfirmBargainWindow");
    engine::Object earnMoneyLabel = ref("earnMoneyLabel");
    Deal pending;
    bool pendingIsSingle = true;
};

/*
 * Carries a deal from the amount panel to its booking, for the tabs that derive from MarketWindow.
 * askAmount() hands the chosen number to a callback of the tab; agree() keeps a deal in `pending`
 * and either completes it or asks whether to bargain. OK then opens the bargaining, and Cancel
 * completes the deal as it stands. complete() and dealSettled() both end in tidyUp(), which
 * redraws the tab.
 */
#include "market/windows/market_window.h"

#include "core/rules/list_tools.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/ui/slider.h"
#include "market/rules/bargaining.h"
#include "market/rules/cargo.h"
#include "market/rules/odd_jobs.h"
#include "market/windows/bargain_window.h"
#include "market/windows/cargo_window.h"
#include "market/windows/good_icon.h"
#include "travel/rules/vehicles.h"

#include <fmt/format.h>

using windowManagerClass::onlyOpenNewWindow;

bool refusedFromAfar(std::string_view cityName) {
    const std::optional<Refusal> afar = shichangBuyWindowClass::refusalFromAfar(cityName);
    if (afar)
        showAlert(afar->text);
    return afar.has_value();
}

void MarketWindow::showSurroundings() {
    setText(find("titleBar/windowTitle"), trans("{CityName}市场", {{"CityName", trans(args.city)}}));
    setText(find("cash"), toolClass::returnShortMoney(game().money));
    setText(earnMoneyLabel,
            trans("花费15天*n获取{Value}文收入，疲劳+10", {{"Value", earnMoneyClass::returnDagongIncome()}}));

    const int load = goodMenuWindowClass::calTotalGoodLoad();
    const int capacity = ZaijuWindowClass::calLoadMax();
    setText(find("Load/list/nowLoad/value/Text"), load);
    setText(find("Load/list/maxLoad/value/Text"), capacity);
    // A load of 30 out of 120 fills 0.25. The floor of 1 keeps a caravan without capacity from
    // dividing by zero.
    find("Load/filling")
        .get<engine::Slider>()
        .setValue(static_cast<float>(load) / static_cast<float>(std::max(capacity, 1)));
}

void MarketWindow::switchTo(WindowId tab) {
    // This tab's entry goes before the other tab opens; afterwards the last entry would be the new
    // tab's.
    ListExtensionClass::removeLast(backButtonClass::windowList());
    windowManagerClass::FindWindowByName(tab).get<MarketWindow>().args = args;
    windowManagerClass::openNewWindow(object(), tab);
}

void MarketWindow::goToWork() {
    windowManagerClass::openNewWindow(object(), "earnMoneyWindow");
}

void MarketWindow::openGoodMenuWindow() {
    goodMenuWindowClass::openGoodMenuWindowOver(object());
}

void MarketWindow::askAmount(const Deal& most, const AmountWording& wording, std::function<void(Deal)> confirm) {
    using toolClass::returnShortMoney;
    onlyOpenNewWindow(amountPanel);
    setText(amountPanel["titleLabel"], trans(wording.title, {{"GoodName", trans(most.good)}}));
    setImage(amountPanel["goodIcon"], cargoIcon(most.good));
    setText(amountPanel["maxLabel"], most.count);
    setText(amountPanel["singleValueLabel"],
            trans("单价") + LanguageData::blankTrans() + returnShortMoney(most.unitPrice));

    // Reads the slider at each call, so the totals and the confirmed deal follow its position.
    // `most` is copied because the handlers outlive this call; the views inside `wording` must
    // last as long, as string literals do.
    const auto chosen = [this, most] {
        return Deal{most.good, most.unitPrice, toInt(amountSlider().get<engine::Slider>().value())};
    };
    const auto showTotals = [this, chosen, wording] {
        const Deal deal = chosen();
        setText(amountPanel["countLabel"], deal.count);
        setText(amountPanel["resultLabel"],
                fmt::format("{0} {1}  {2} {3}", trans(wording.money), returnShortMoney(deal.total()),
                            trans(wording.weight), unitWeight(deal.good) * deal.count));
    };
    auto& slider = amountSlider().get<engine::Slider>();
    // set() replaces the handler of the good asked about before. showTotals() below fills the
    // labels before the slider is touched.
    slider.changed.set([showTotals](float) { showTotals(); });
    slider.setMax(static_cast<float>(most.count));
    showTotals();
    onClick(amountPanel["OKButton"], [chosen, confirm = std::move(confirm)] {
        if (const Deal deal = chosen(); deal.count > 0)
            confirm(deal);
    });
}

void MarketWindow::refuseAmount(std::string_view reason) {
    setTextTrans(amountPanel["resultLabel"], reason);
}

void MarketWindow::agree(const Deal& deal, bool single) {
    // Stored before the roll, since complete() and clickBargainOKButton() both take the deal from
    // here.
    pending = deal;
    pending.priceOff = priceOff;
    pendingIsSingle = single;
    if (!BargainWindowClass::isBargain())
        return complete();
    onlyOpenNewWindow(comfirmBargainWindow);
}

void MarketWindow::clickBargainOKButton() {
    backButtonClass::dismissWindow(comfirmBargainWindow);
    BargainWindowClass::open({pending, isBuying(), unitCost(), args.city});
}

void MarketWindow::clickBargainCancelButton(bool fromBaingainWindow) {
    // Without the flag the question panel is still open and has to go.
    if (!fromBaingainWindow)
        backButtonClass::dismissWindow(comfirmBargainWindow);
    complete();
}

void MarketWindow::complete() {
    // `pending` is already empty while book() runs, so the same deal cannot be booked again from
    // there.
    book(std::exchange(pending, {}));
    tidyUp();
}

void MarketWindow::dealSettled() {
    pending = {};
    tidyUp();
}

void MarketWindow::tidyUp() {
    // The sale of a whole lot does not come through the amount panel, so its slider and panel are
    // left alone.
    if (pendingIsSingle) {
        amountSlider().get<engine::Slider>().setValue(0);
        // Not by Back, which does nothing if the deal has raised an alert.
        backButtonClass::dismissWindow(amountPanel);
    }
    redraw();
}

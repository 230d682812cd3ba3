/*
 * Offers a price query in a panel of the cargo window, charges for it and records the day it runs
 * out. The panel and the charge both take their figure from `queryPrice`, so the sum shown is the
 * sum deducted. The cargo window is looked up by name at each use, not kept.
 */
#include "market/legacy/paid_query.h"

#include "core/rules/static_data.h"
#include "core/rules/world_tables.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/ui/toggle.h"
#include "market/windows/cargo_window.h"

#include <fmt/format.h>

using engine::Object;

namespace goodMenuWindowClass {
namespace {

Object cargoWindow() {
    return windowManagerClass::FindWindowByName(windowName::goodMenuWindow);
}

int queryPrice(std::string_view goodName) {
    // Integer division drops the remainder: a base value of 25 gives a price of 12.
    return staticData::goodsBaseValue(goodName) / valueFactor;
}

void closeQueryWindow() {
    backButtonClass::dismissWindow(cargoWindow()["queryWindow"]);
}

void ignoreQueryChange(Object toggle) {
    game().ignoreQueryBool = toggle.get<engine::Toggle>().isOn();
}

const engine::GlobalHandlers handlers{{"goodMenuWindowClass::closeQueryWindow", closeQueryWindow},
                                      {"goodMenuWindowClass::ignoreQueryChange", ignoreQueryChange}};

} // namespace

void openQueryWindow(std::string_view goodName, int value) {
    const Object panel = cargoWindow()["queryWindow"];
    windowManagerClass::onlyOpenNewWindow(panel);
    // Argument 0 is the blank, reused between the other parts; the rest fill the text in order.
    setText(panel["Text"], fmt::format("{1}{0}{2}{0}{3}\n{4}{0}{5}{0}{6}", LanguageData::blankTrans(), trans("要花费"),
                                       colored(moneyText(queryPrice(goodName))),
                                       trans("进行询价吗？可以看到该商品在不同城市的当前售价。"), trans("有效期"),
                                       staticData::queryTimeLast, trans("天")));
    // The name is copied into a string because the click comes after this call, when the text
    // behind `goodName` may be gone.
    onClick(panel["Button"], [good = std::string(goodName), value] {
        closeQueryWindow();
        addNewQueryDate(good);
        openQueryResultWindow(good, value);
    });
}

void addNewQueryDate(std::string_view goodName) {
    const int price = queryPrice(goodName);
    if (refusedForLackOfMoney(static_cast<float>(price)))
        return;
    toolClass::addMoney(-price, moneyType::queryGood);
    // The last day is stored, not the days left: a query on day 40 that holds 5 days stores 45.
    // Asking again overwrites the entry.
    session().market.goodsQueryTime[std::string(goodName)] = game().date + staticData::queryTimeLast;
    Refresh(cargoWindow());
}

} // namespace goodMenuWindowClass

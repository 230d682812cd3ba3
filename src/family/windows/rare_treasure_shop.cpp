/*
 * Runs the capital's treasure shop on top of the shared shelf: onOpen lists the stock with fame
 * prices, and the buy button checks, buys and redraws. The stock lives in the game state, so it
 * outlasts the window. The same file provides the step from a shop to the heirloom window.
 */
#include "core/windows/window.h"
#include "family/rules/rare_treasures.h"
#include "family/windows/heirloom_window.h"
#include "family/windows/rare_treasure_shelf.h"

#include <fmt/format.h>

using engine::Object;

namespace zhenBaoWindowClass {
namespace {

/// The capital's shop, which sells one of each rare treasure a year.
class Window : public RareTreasureShelf {
public:
    void clickBuyButton() {
        // The browsing refusal is tested first, so the shelf's own alerts are not reached in that
        // mode. With nothing selected the name is empty, and mayBuySelection turns the purchase
        // down whatever the price.
        if (refusedWhileBrowsing() || !mayBuySelection(returnBuyZhenbaoNeedFame(selectZhenBaoName)))
            return;
        buyFromShop(selectZhenBaoName);
        redraw();
    }

    void openHeirlooms() { checkHeirloom(object(), false); }

private:
    void onOpen() override {
        // The stock is set up on the first visit that finds it empty, and this has to happen
        // before the list is built from it.
        if (game().zhenBaoStoreData.empty())
            initZhenBaoInventory();
        resetShelf();
        setText(find("fame/value"), game().fame);
        rebuildList(Content, prefeb, game().zhenBaoStoreData, [this](Object cell, const auto& stock) {
            const auto& [treasure, inventory] = stock;
            fillCell(cell, treasure, inventory);
            setText(cell["Icon/goodName"], fmt::format("{0}\n{1} {2}", bold(trans(treasure)), trans("商誉"),
                                                       returnBuyZhenbaoNeedFame(treasure)));
        });
    }

    Object Content = ref("Content");
    Object prefeb = ref("prefeb");
};

const engine::Registration<Window> registration{
    "zhenBaoWindowClass", {{"clickBuyButton", &Window::clickBuyButton}, {"checkHeirloom", &Window::openHeirlooms}}};

} // namespace

void checkHeirloom(Object shop, bool fromXingshangren) {
    shop.hide();
    HeirloomWindowClass::open({fromXingshangren});
}

} // namespace zhenBaoWindowClass

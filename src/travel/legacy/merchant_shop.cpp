/*
 * Opens a shop when the caravan touches a figure tagged "Xingshang", and sells treasures from it
 * for fame. CaravanBody passes the touched figure in ShopArgs, so that closing the shop can remove
 * that very merchant. The offer in zhenbaoDic is rolled on the first opening, survives redraws and
 * reopenings, and is cleared by clickCloseButton. Opening pauses the game, and clickCloseButton
 * resumes it.
 */
#include "core/rules/caravan_data.h"
#include "core/rules/random_picks.h"
#include "core/rules/run_state.h"
#include "core/services/dialogue.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "family/rules/rare_treasures.h"
#include "family/windows/heirloom_window.h"
#include "family/windows/rare_treasure_shelf.h"
#include "travel/legacy/merchants.h"

#include <fmt/format.h>

using engine::Object;

namespace XingshangWindowClass {
namespace {

constexpr int treasuresOnOffer = 3;
/// Of the fame that the treasure shop asks.
constexpr double priceShare = 0.8;

// The full price, before priceShare. A treasure at 250 is shown with 250 as its original value and
// sold for 250 * 0.8 = 200.
int shopPrice(const std::string& treasure) {
    return zhenBaoWindowClass::returnBuyZhenbaoNeedFame(treasure);
}

StringIntMap rollOffer() {
    StringList left(zhenBaoWindowClass::zhenBaoList.begin(), zhenBaoWindowClass::zhenBaoList.end());
    StringIntMap offer;
    for (int i = 0; i < treasuresOnOffer; ++i) {
        const std::string treasure = randomElement(left);
        offer[treasure] = 1;
        // Removing each pick from the copy keeps the three treasures different. A repeat would
        // land on the same key of the map and make the offer shorter.
        std::erase(left, treasure);
    }
    return offer;
}

/// A travelling merchant's shop: three rare treasures, sold for fame. Leaving it sends him away.
class Window : public RareTreasureShelf {
public:
    /// What the shop is opened for.
    struct ShopArgs {
        Object xingshangObj; ///< The figure of the merchant whose shop it is.
    };
    ShopArgs args;

    void clickBuyButton() {
        const int price = toInt(shopPrice(selectZhenBaoName) * priceShare);
        // Nothing has changed yet at this point, so a refused purchase costs no fame and leaves
        // the offer alone.
        if (!mayBuySelection(price))
            return;
        fameClass::changeFame(-price);
        zhenBaoWindowClass::addZhenbao(selectZhenBaoName, 1, "warehouse");
        // The sold treasure keeps its entry with 0 units. Even a sold-out offer is therefore not
        // empty, and the redraw does not roll a new one.
        if (--zhenbaoDic[selectZhenBaoName] == 0)
            redraw();
    }

    void checkHeirloom() { zhenBaoWindowClass::checkHeirloom(object(), true); }

    void clickCloseButton() {
        controlButtonClass::resumeGame();
        // An empty offer is what makes onOpen roll again, so the next merchant brings his own
        // treasures.
        zhenbaoDic.clear();
        // The figure is handed to sendAway only if the handle is set, since sendAway uses its
        // Walker without checking.
        if (args.xingshangObj)
            xingshangClass::sendAway(args.xingshangObj);
        closeButtonClass::closeButtonFuncStatic();
        peopleWindowClass::addNewPeopleSay("感谢惠顾，期待下次相遇", speaker::pedlar);
        peopleWindowClass::openPeopleWindow(false);
    }

private:
    void onOpen() override {
        session().clock.roadWindows.emplace(object().name());
        controlButtonClass::pauseGame();
        resetShelf();
        // Rolls only at the start of a visit; otherwise opening the window again would swap the
        // goods.
        if (zhenbaoDic.empty())
            zhenbaoDic = rollOffer();
        rebuildList(Content, prefeb, zhenbaoDic,
                    [this](Object row, const auto& offer) { fillRow(row, offer.first, offer.second); });
    }

    // Takes back the name that onOpen put into roadWindows, so the entry lasts just as long as the
    // window is open.
    void onClose() override { session().clock.roadWindows.erase(object().name()); }

    void fillRow(Object row, const std::string& treasure, int inventory) {
        fillCell(row, treasure, inventory);
        setTextTrans(row["goodName"], treasure);
        setText(row["originValue"], fmt::format("{0} {1}", trans("商誉"), shopPrice(treasure)));
        setText(row["realValue"], fmt::format("{0} {1}", trans("商誉"), numberText(shopPrice(treasure) * priceShare)));
    }

    Object Content = ref("Content");
    Object prefeb = ref("prefeb");
    StringIntMap zhenbaoDic; ///< The offer, with the units left. It lasts for the visit.
};

/// The caravan's body, which opens the shop of a merchant that it runs into.
class CaravanBody : public engine::Component {
    void onContactStart(Object other) override {
        if (other.tag() != "Xingshang")
            return;
        // Runs before openWith, as a close afterwards could hit the shop that has just opened.
        closeButtonClass::closeButtonFuncStatic();
        windowManagerClass::openWith<Window>(windowName::XingshangWindow, Window::ShopArgs{other});
    }
};

const engine::Registration<Window> registration{"XingshangWindowClass",
                                                {{"clickBuyButton", &Window::clickBuyButton},
                                                 {"clickCloseButton", &Window::clickCloseButton},
                                                 {"checkHeirloom", &Window::checkHeirloom}}};
const engine::Registration<CaravanBody> caravanBody{"playerClass"};

} // namespace
} // namespace XingshangWindowClass

#include "clock/rules/run_state.h"
#include "core/rules/caravan_data.h"
#include "core/rules/random_picks.h"
#include "core/services/dialogue.h"
#include "core/windows/window.h"
#include "family/rules/rare_treasures.h"
#include "family/windows/heirloom_window.h"
#include "market/rules/warehouse_room.h"
#include "travel/legacy/merchants.h"

#include <fmt/format.h>

using engine::Object;

namespace XingshangWindowClass {
namespace {

constexpr int treasuresOnOffer = 3;
/// Of the fame that the treasure shop asks.
constexpr double priceShare = 0.8;
constexpr engine::Color plainRow = engine::Color::hex(0xECD8C9);
constexpr engine::Color chosenRow = engine::Color::hex(0xDBA881);
constexpr engine::Color soldOutTint = engine::Color::hex(0xA18787, 123.0f / 255);

/// The figure of the merchant whose shop is open.
Object xingshangObj;

int shopPrice(const std::string& treasure) {
    return zhenBaoWindowClass::returnBuyZhenbaoNeedFame(treasure);
}

StringIntMap rollOffer() {
    StringList left(zhenBaoWindowClass::zhenBaoList.begin(), zhenBaoWindowClass::zhenBaoList.end());
    StringIntMap offer;
    for (int i = 0; i < treasuresOnOffer; ++i) {
        const std::string treasure = randomElement(left);
        offer[treasure] = 1;
        std::erase(left, treasure);
    }
    return offer;
}

void markSoldOut(Object icon) {
    setImageColor(icon, soldOutTint);
    for (const char* label : {"Text", "TextBottom"}) {
        setTextTrans(icon[label], "已售罄");
        icon[label].show();
    }
}

/// A travelling merchant's shop: three rare treasures, sold for fame. Leaving it sends him away.
class Window : public engine::Component {
public:
    void clickBuyButton() {
        if (restLoad < 1)
            return showAlert("载货量不足");
        if (!selectObj)
            return;
        const int price = toInt(shopPrice(selectZhenBaoName) * priceShare);
        if (game().fame < price)
            return showAlert("商誉不足");
        fameClass::changeFame(-price);
        zhenBaoWindowClass::addZhenbao(selectZhenBaoName, 1, "warehouse");
        if (--zhenbaoDic[selectZhenBaoName] == 0)
            redraw();
    }

    void clickCloseButton() {
        controlButtonClass::resumeGame();
        zhenbaoDic.clear();
        if (xingshangObj)
            xingshangClass::sendAway(xingshangObj);
        closeButtonClass::closeButtonFuncStatic();
        peopleWindowClass::addNewPeopleSay("感谢惠顾，期待下次相遇", speaker::pedlar);
        peopleWindowClass::openPeopleWindow(false);
    }

private:
    void onOpen() override {
        controlButtonClass::pauseGame();
        selectObj = {};
        buyButton.hide();
        if (zhenbaoDic.empty())
            zhenbaoDic = rollOffer();
        rebuildList(Content, prefeb, zhenbaoDic,
                    [this](Object row, const auto& offer) { fillRow(row, offer.first, offer.second); });
        restLoad = game().wareHouseMax - WareHouseWindowClass::returnWarehouseUse();
        setText(title, fmt::format("{0}   {1} {2}", trans("购买后会存至仓库"), trans("仓库剩余容量"), restLoad));
    }

    void onClose() override { HeirloomWindowClass::fromXingshang = false; }

    void fillRow(Object row, const std::string& treasure, int inventory) {
        setImage(row["Icon"], ReturnResource::returnZhenbao(treasure));
        if (inventory < 1)
            markSoldOut(row["Icon"]);
        setTextTrans(row["goodName"], treasure);
        setText(row["originValue"], fmt::format("{0} {1}", trans("商誉"), shopPrice(treasure)));
        setText(row["realValue"], fmt::format("{0} {1}", trans("商誉"), numberText(shopPrice(treasure) * priceShare)));
        setText(row["inventoryLabel"], fmt::format("X {0}", inventory));
        setText(row["ownLabel"], fmt::format("{0} {1}", trans("拥有"), game().playerZhenbaoData[treasure]));
        onClick(row, [this, row, treasure, inventory] { clickObj(row, treasure, inventory); });
    }

    void clickObj(Object row, const std::string& zhenbaoName, int inventory) {
        if (selectObj)
            setImageColor(selectObj, plainRow);
        selectObj = inventory > 0 ? row : Object();
        selectZhenBaoName = zhenbaoName;
        if (selectObj)
            setImageColor(selectObj, chosenRow);
        buyButton.setShown(inventory > 0);
    }

    Object Content = ref("Content");
    Object prefeb = ref("prefeb");
    Object buyButton = ref("buyButton");
    Object title = ref("title");
    StringIntMap zhenbaoDic; ///< The offer, with the units left. It lasts for the visit.
    int restLoad = 0;
    Object selectObj;
    std::string selectZhenBaoName;
};

/// The caravan's body, which opens the shop of a merchant that it runs into.
class CaravanBody : public engine::Component {
    void onContactStart(Object other) override {
        if (other.tag() != "Xingshang")
            return;
        xingshangObj = other;
        closeButtonClass::closeButtonFuncStatic();
        windowManagerClass::onlyOpenNewWindow(windowName::XingshangWindow);
    }
};

const engine::Registration<Window> registration{
    "XingshangWindowClass",
    {{"clickBuyButton", &Window::clickBuyButton}, {"clickCloseButton", &Window::clickCloseButton}}};
const engine::Registration<CaravanBody> caravanBody{"playerClass"};

} // namespace
} // namespace XingshangWindowClass

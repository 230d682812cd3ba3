/*
 * Moves goods between the warehouse and the caravan, one selected tile at a time. onOpen() builds
 * a grid for each side and clears the selection; a click on a tile stores its good, cost,
 * direction and greatest count, and turns on the buttons for that direction. These lead through
 * the amount panel or straight to move(), which changes the stock and redraws, so the next move
 * begins with a new selection.
 */
#include "core/state/records/cargo.h"
#include "core/windows/window.h"
#include "engine/ui/kit.h"
#include "engine/ui/slider.h"
#include "market/rules/cargo.h"
#include "market/rules/warehouse_room.h"
#include "market/windows/good_icon.h"
#include "travel/rules/vehicles.h"

#include <fmt/format.h>

using engine::Object;

namespace WareHouseWindowClass {
namespace {

enum class Move { putIn, getOut };

void showFilling(Object title, std::string_view caption, int used, int capacity) {
    setText(title, fmt::format("{0} {1}/{2}", trans(caption), used, capacity));
    // 30 of 120 fills 0.25. Without capacity the bar stays empty instead of dividing by zero.
    const float share = capacity > 0 ? static_cast<float>(used) / static_cast<float>(capacity) : 0;
    title.parent()["filling"].get<engine::Slider>().setValue(share);
}

/// Shows the warehouse beside the caravan, and moves units of the selected good from one to the other.
class Window : public engine::Component {
public:
    void openComfirmWareHouseWindow() {
        // Tested before the panel opens, so it does not come up with nothing to choose.
        if (refusedForLackOfRoom())
            return;
        windowManagerClass::onlyOpenNewWindow(comfirmWareHouseWindow);
        const bool storing = type == Move::putIn;
        setText(dealWindow["titleLabel"],
                fmt::format("{0}{1}{2}{1}{3}", trans(storing ? "要存入的" : "要取出的"), LanguageData::blankTrans(),
                            trans(selectGoodName), trans(storing ? "数量(存入)" : "数量(取出)")));
        setImage(dealWindow["goodIcon"], cargoIcon(selectGoodName));
        setText(dealWindow["maxValue"], maxCount);
        slider().setRange(0, static_cast<float>(maxCount));
        slider().setValue(0);
        // Called by hand, as a slider that already stood at 0 might not report a change and the
        // label would keep an old count.
        sliderChange();
    }

    void clickAllButton() {
        if (!refusedForLackOfRoom())
            move(maxCount);
    }

    void sliderChange() { setText(dealWindow["countLabel"], chosenCount()); }
    void plusButton() { slider().setValue(slider().value() + 1); }
    void minusButton() { slider().setValue(slider().value() - 1); }
    void okButton() { move(chosenCount()); }
    void panalBack() { backButtonClass::dismissWindow(comfirmWareHouseWindow); }

private:
    void onOpen() override {
        checkBlankGood();
        // The tiles are about to be rebuilt, so the old handle is dropped, and without a direction
        // both groups of buttons go off. The name, cost and count stay behind until the next click
        // on a tile replaces them.
        selectObj = {};
        offerMove(std::nullopt);
        fillTiles(wareHouseContent, game().wareHouseGoodsData, Move::getOut);
        fillTiles(Content, game().playerGoodsData, Move::putIn);
        find("warehouse/noneText").setShown(game().wareHouseGoodsData.empty());
        find("team/noneText").setShown(game().playerGoodsData.empty());

        showFilling(warehouseBgTitle, "仓库容量", returnWarehouseUse(), game().wareHouseMax);
        // The caravan is measured either in units or in load, and each use has to be paired with
        // the limit in the same measure.
        if (caravanCountsUnits())
            showFilling(teamGoodsBgTitle, "商队", dataToolClass::returnTeamGoodCount(), game().loadMax);
        else
            showFilling(teamGoodsBgTitle, "商队", goodMenuWindowClass::calTotalGoodLoad(),
                        ZaijuWindowClass::calLoadMax());
        // The figure is for the player's reckoning: no day charges it.
        setText(find("statuBg/Text"), fmt::format("{0}\n{1}{2}/{3}", trans("维护费(不收取)"), game().wareHouseMaintain,
                                                  LanguageData::blankTrans() + trans("两"), trans("天(缩)")));
    }

    void fillTiles(Object list, const RecordList& lots, Move direction) {
        rebuildList(list, wareHouseTeamGoodGrid, lots, [&](Object tile, const Record& lot) {
            const std::string& good = lot.get(cargo::goodName);
            setImage(tile["Icon"], cargoIcon(good));
            setText(tile["Icon/goodName"], fmt::format("{0}\nX {1}", trans(good), lot.get(cargo::goodCount)));
            // The handler copies the tile, the lot and the direction because it is called after
            // this function has returned. The direction is that of the list the tile stands in.
            onClick(tile, [this, tile, lot, direction] { select(tile, lot, direction); });
        });
    }

    void select(Object tile, const Record& lot, Move direction) {
        // A second click on the selected tile keeps the selection as it is.
        if (tile == selectObj)
            return;
        if (selectObj)
            engine::restyle(selectObj, "store-tile");
        engine::restyle(tile, "store-tile-selected");
        selectObj = tile;
        selectGoodName = lot.get(cargo::goodName);
        selectGoodCost = lot.get(cargo::goodCost);
        type = direction;
        // Needs the name and the direction set above, since room() reads both. A lot of 50 with
        // room for 20 gives 20. With no room the buttons still turn on, and a click on them brings
        // the alert.
        maxCount = std::min(lot.get(cargo::goodCount), room());
        offerMove(direction);
    }

    void offerMove(std::optional<Move> direction) const {
        // An empty optional equals neither direction, so it turns both groups off.
        for (const Object button : putinButtons)
            setInteractable(button, direction == Move::putIn);
        for (const Object button : getoutButtons)
            setInteractable(button, direction == Move::getOut);
    }

    // The caravan's room depends on the selected good; the warehouse's is asked for without one.
    int room() const { return type == Move::putIn ? warehouseRoom() : caravanRoomFor(selectGoodName); }

    bool refusedForLackOfRoom() const {
        if (room() > 0)
            return false;
        showAlert(type == Move::putIn ? "仓库容量已满" : "商队载货量已满");
        return true;
    }

    void move(int count) {
        // The sign carries the direction: 5 units stored are passed as 5, and 5 taken out as -5.
        dataToolClass::wareHouseGoodsChange(selectGoodName, type == Move::putIn ? count : -count, selectGoodCost,
                                            false);
        // Also reached from clickAllButton(), for which the panel need not be open.
        backButtonClass::dismissWindow(comfirmWareHouseWindow);
        redraw();
    }

    engine::Slider& slider() const { return dealWindow["Slider"].get<engine::Slider>(); }
    int chosenCount() const { return toInt(slider().value()); }

    Object wareHouseContent = ref("wareHouseContent");
    Object Content = ref("Content");
    Object wareHouseTeamGoodGrid = ref("wareHouseTeamGoodGrid");
    Object warehouseBgTitle = ref("warehouseBgTitle");
    Object teamGoodsBgTitle = ref("teamGoodsBgTitle");
    std::vector<Object> putinButtons = refs("putinButtons");
    std::vector<Object> getoutButtons = refs("getoutButtons");
    Object comfirmWareHouseWindow = ref("comfirmWareHouseWindow");
    Object dealWindow = ref("dealWindow");

    // The selection. The rest of it means something only while there is a tile.
    Object selectObj;
    std::string selectGoodName;
    int selectGoodCost = 0;
    Move type = Move::putIn;
    // Worked out once, at the selection. The redraw after a move drops the selection, so the next
    // move gets a new figure.
    int maxCount = 0;
};

const engine::Registration<Window> registration{"WareHouseWindowClass",
                                                {{"openComfirmWareHouseWindow", &Window::openComfirmWareHouseWindow},
                                                 {"clickAllButton", &Window::clickAllButton},
                                                 {"sliderChange", &Window::sliderChange},
                                                 {"plusButton", &Window::plusButton},
                                                 {"minusButton", &Window::minusButton},
                                                 {"okButton", &Window::okButton},
                                                 {"panalBack", &Window::panalBack}}};

} // namespace
} // namespace WareHouseWindowClass

/*
 * Shows the caravan's cargo lot by lot, with the load, the totals and a way to each good's price
 * query. The arguments are stored before the window opens, and `onOpen` redraws everything from
 * the game data. It also moves the tutorial's pointer along, and `openQueryResultWindow` takes
 * that pointer away again.
 */
#include "market/windows/cargo_window.h"

#include "core/services/pointers.h"
#include "core/state/records/cargo.h"
#include "core/windows/window.h"
#include "engine/ui/slider.h"
#include "market/rules/cargo.h"
#include "market/windows/good_icon.h"
#include "market/windows/price_query_window.h"
#include "travel/rules/vehicles.h"

#include <fmt/format.h>

using engine::Object;

namespace goodMenuWindowClass {
namespace {

void fillRow(Object row, const Record& lot, bool fromRob) {
    // A copy of the name, since the click handler below keeps it after this call has ended.
    const std::string good = lot.get(cargo::goodName);
    const int count = lot.get(cargo::goodCount);
    const int cost = lot.get(cargo::goodCost);
    setImage(row["icon"], cargoIcon(good));
    setTextTrans(row["name"], good);
    setText(row["inventory"], count);
    setText(row["weight"], count * unitWeight(good));
    // `goodCost` is per unit, so 20 units at 30 show 600. The query button passes on the 30,
    // because it is compared with the price of a single unit.
    setText(row["value"], saturatingMultiply(count, cost));
    row["Button"].setShown(!fromRob);
    onClick(row["Button"], [good, cost] { openQueryResultWindow(good, cost); });
}

/// Lists the cargo with its weight and cost, and opens a good's price query.
class Window : public engine::Component {
public:
    CargoArgs args;

private:
    void onOpen() override {
        const bool fromRob = args.fromRob;
        // Comes before the lots are tested for emptiness and listed, so that the text for an empty
        // cargo and the rows agree with what is left.
        checkBlankGood();
        const RecordList& lots = game().playerGoodsData;
        // Exactly one of the two buttons shows: close normally, back when the robbers' window is
        // the opener.
        find("titleBar/closeButton").setShown(!fromRob);
        find("titleBar/backButton").setShown(fromRob);
        noneText.setShown(lots.empty());
        showLoad();
        // With no cargo there is no row to query, so the hint stays pending for a later opening.
        if (!lots.empty() && game().queryFinger)
            pointAtQuery();
        rebuildList(find("Scroll View/Viewport/Content"), ReturnResource::returnPrefeb("goodMenuLine"), lots,
                    [fromRob](Object row, const Record& lot) { fillRow(row, lot, fromRob); });
        setText(find("totalInfo/Text"), fmt::format("<b>{0}</b> {1}     <b>{2}</b> {3}{4}", trans("商品总数"),
                                                    dataToolClass::returnTeamGoodCount(), trans("总货值"),
                                                    toolClass::returnShortMoney(calTotalGoodValue()),
                                                    LanguageData::blankTrans() + trans("两")));
    }

    void showLoad() const {
        const int load = calTotalGoodLoad();
        const int most = ZaijuWindowClass::calLoadMax();
        setText(find("Load/list/nowLoad/value/Text"), load);
        setText(find("Load/list/maxLoad/value/Text"), most);
        // The bar takes a fraction: a load of 30 out of 120 gives 0.25. Counting the limit as at
        // least 1 avoids a division by zero when nothing can be carried.
        find("Load/filling")
            .get<engine::Slider>()
            .setValue(static_cast<float>(load) / static_cast<float>(std::max(most, 1)));
    }

    // Hands the tutorial on by one step. Clearing `queryFinger` keeps the hint from coming back,
    // the pointer moves from the menu button, if there is one, into this window, and
    // `queryCityFinger` arms the following hint.
    void pointAtQuery() const {
        game().queryFinger = false;
        if (const Object menuButton = menuFatherNodeClass::returnGoodMenu())
            toolClass::destoryFinger(menuButton);
        toolClass::addFinger(find("fingerBlank"));
        game().queryCityFinger = true;
    }

    Object noneText = ref("noneText");
};

// No methods are bound by name, since the rows attach their own click handlers.
const engine::Registration<Window> registration{"goodMenuWindowClass"};

} // namespace

void openGoodMenuWindow(const CargoArgs& args) {
    windowManagerClass::openWith<Window>(windowName::goodMenuWindow, args);
}

void openGoodMenuWindowOver(Object oldWindow, const CargoArgs& args) {
    // Replaces the whole set of arguments, so a `fromRob` left by an earlier opening does not
    // linger. It has to precede the opening, as `onOpen` reads it.
    windowManagerClass::FindWindowByName(windowName::goodMenuWindow).get<Window>().args = args;
    windowManagerClass::openNewWindow(oldWindow, windowName::goodMenuWindow);
}

// The buy tab calls this as well, so the cargo window need not be the one on top. The pointer that
// `pointAtQuery` placed is removed here, because the player has now done what it asked for.
void openQueryResultWindow(std::string_view goodName, int costValue) {
    const Object window = windowManagerClass::FindWindowByName(windowName::goodMenuWindow);
    window["queryWindow"].hide();
    toolClass::destoryFinger(window["fingerBlank"]);
    queryResultWindowClass::OpenQueryResultWindow({std::string(goodName), costValue});
}

} // namespace goodMenuWindowClass

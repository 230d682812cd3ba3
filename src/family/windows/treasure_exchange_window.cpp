/*
 * Lets the player trade treasure points for a treasure picked from the full list. A click on a row
 * stores the treasure's name and updates the details, and the exchange button charges the points
 * and adds the treasure. The choice is kept by name and not by row, so it can be framed again
 * after the list is rebuilt.
 */
#include "core/state/enums/treasures.h"
#include "core/windows/window.h"
#include "family/windows/treasure_cards.h"
#include "people/rules/treasures.h"

using engine::Object;

namespace BaowuDuihuanWindowClass {
namespace {

using namespace BaowuWindowClass;

/// The capital's exchange, where treasure points buy any of the treasures.
class Window : public engine::Component {
public:
    void clickDuihuanButton() {
        if (refusedWhileBrowsing())
            return;
        const int cost = exchangeCost(SelectObjName);
        // The verdict is stored before the points are spent, because the alert needs it
        // afterwards. With 100 points and a cost of 60, the 40 left would make a second comparison
        // report a failure.
        const bool affordable = game().BaowuDian >= cost;
        if (affordable) {
            BaowuDianChange(-cost);
            AddNewBaowu(SelectObjName);
        }
        // Redrawn in both cases; after a purchase this brings the points and the owned count up to
        // date.
        redraw();
        showAlert(affordable ? "兑换成功" : "宝物点不足");
    }

private:
    void onOpen() override {
        RefreshInfo();
        setText(pointsLabel, trans("拥有宝物点数：{Points}", {{"Points", game().BaowuDian}}));
        rebuildList(Content, returnPrefeb::linePrefeb("JiazuBaowuLine"), enumNames<BaowuEnum>,
                    [this](Object line, std::string_view name) {
                        fillTreasureLine(line, name);
                        // Finds the new row of the treasure chosen earlier, so that the frame
                        // returns to it and the handle points to a row of the current list.
                        if (name == SelectObjName)
                            moveTreasureFrame(SelectObj, line);
                        onClick(line, [this, line, name] { ClickBg(line, name); });
                    });
    }

    void ClickBg(Object line, std::string_view name) {
        // A second click on the chosen treasure clears the choice. This must be worked out before
        // the name is overwritten on the next step.
        const bool again = name == SelectObjName;
        SelectObjName = again ? "" : name;
        moveTreasureFrame(SelectObj, again ? Object() : line);
        RefreshInfo();
    }

    void RefreshInfo() const {
        showTreasureDetails(details, SelectObjName);
        // The panel with the counts and the exchange button's surroundings shows only while
        // something is chosen. Its labels are set in either case, with an empty name when there is
        // no choice.
        bottomPanel.setShown(!SelectObjName.empty());
        setText(bottomPanel["ownLabel"], trans("拥有数量：{Value}", {{"Value", OwnBaowuNum(SelectObjName)}}));
        setText(bottomPanel["needLabel"], trans("需要点数：{Points}", {{"Points", exchangeCost(SelectObjName)}}));
    }

    Object Content = ref("Content");
    Object pointsLabel = ref("pointsLabel");
    Object details = ref("details");
    Object bottomPanel = ref("bottomPanel");
    Object SelectObj;
    /// The treasure chosen; empty for none. It stays chosen when the window opens again.
    std::string SelectObjName;
};

const engine::Registration<Window> registration{"BaowuDuihuanWindowClass",
                                                {{"clickDuihuanButton", &Window::clickDuihuanButton}}};

} // namespace
} // namespace BaowuDuihuanWindowClass

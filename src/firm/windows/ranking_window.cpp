/*
 * Draws the national ranking of firms, one row for each entry of returnFirmRankDic(), in the order
 * that map is walked. The first entry sets the scale for the bars below it, and showFirm() marks
 * out the player's own row.
 */
#include "core/windows/window.h"
#include "engine/ui/box.h"
#include "firm/map/firm_badge.h"
#include "firm/rules/shares.h"

using engine::Object;

namespace shanghaoRankWindowClass {
namespace {

constexpr float longestBar = 800;

// Scales against the leader: 250 against 1000 gives a quarter of 800, which is 200. A top of zero
// or less gives no width and avoids dividing by zero.
float barWidth(int total, int top) {
    return top > 0 ? static_cast<float>(total) / static_cast<float>(top) * longestBar : 0;
}

void showFirm(Object row, const std::string& firm, int total) {
    setImage(row["icon"], firmTool::firmBadge(firm));
    setText(row["icon/name"], firmTool::FirmNameTrans(firm));
    setText(row["icon/bar/rate"], moneyText(total));
    if (firm == firmTool::playerFirm) {
        setTextColor(row["icon/name"], ColorClass::DeepRed);
        setImage(row["icon/bar"], engine::Sprite("Kit/fill-cinnabar"));
    }
}

/// Every firm by the control it holds in the whole country.
class Window : public engine::Component {
    void onOpen() override {
        const StringIntMap ranking = returnFirmRankDic();
        int place = 0;
        rebuildList(find("list"), ReturnResource::returnPrefeb("line/shanghaoRankLineWithIcon"), ranking,
                    [&](Object row, const StringIntMap::value_type& entry) {
                        const auto& [firm, total] = entry;
                        // Counted up before use, so the first row is place 1, which the width
                        // below tests for.
                        setText(row["place"], ++place);
                        showFirm(row, firm, total);
                        // The first row gets the full bar even with a total of 0, where barWidth()
                        // would return 0. The rest are measured against the first entry, so the
                        // map must yield the largest total first.
                        row["icon/bar"].get<engine::Box>().setWidth(
                            place == 1 ? longestBar : barWidth(total, ranking.begin()->second));
                    });
    }
};

const engine::Registration<Window> registration{"shanghaoRankWindowClass"};

} // namespace
} // namespace shanghaoRankWindowClass

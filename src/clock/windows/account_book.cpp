/*
 * Shows the account book as three pages of one window, with `page` as the state they share: 0 is
 * the yearly assets as a bar chart, 1 this year's book and 2 last year's. Arrows and tabs both go
 * through `turnTo`, which sets the page and redraws; `onOpen` then shows the matching half of the
 * window and fills it from the live game. Nothing here changes the game.
 */
#include "core/windows/window.h"
#include "engine/ui/box.h"
#include "engine/ui/kit.h"
#include "engine/ui/scroll_list.h"

#include <fmt/format.h>

namespace zhangBenWindowClass {
namespace {

/// The labels of the books, in the order of `moneyClass::accounts`.
constexpr std::array accountLabels{"sellIncomeLabel",   "renwuIncomeLabel", "yongjinIncomeLabel", "awardIncomeLabel",
                                   "dagongIncomeLabel", "otherIncomeLabel", "buyCostLabel",       "ZaijuCostLabel",
                                   "staffCostLabel",    "SleepCostLabel",   "buildCostLabel",     "otherCostLabel"};
// Indexed by `page`. The arrows' limit follows from the length, but `showBooks` takes any page
// other than 1 for last year, so a further page needs a case of its own there.
constexpr std::array pageTitles{"历年资产", "今年账本", "去年账本"};
constexpr int lastPage = pageTitles.size() - 1;

// Scales against the largest year, in whole units: 500 of 1000 gives 82.5, cut to 82. Years at or
// below 0 get no bar, which also keeps `most` from being 0 in the division, since it is at least
// as large as `assets`.
float barHeight(int assets, int most) {
    constexpr float tallestBar = 165;
    return assets > 0 ? std::trunc(static_cast<float>(assets) / static_cast<float>(most) * tallestBar) : 0;
}

/// The account book: the assets at each year's end, and this year's and last year's books.
class Window : public engine::Component {
public:
    void leftArrowFunc() { turnTo(std::max(page - 1, 0)); }
    void rightArrowFunc() { turnTo(std::min(page + 1, lastPage)); }
    void page0SliderFunc() { chooseTab(0); }
    void page1SliderFunc() { chooseTab(1); }
    void page2SliderFunc() { chooseTab(2); }

private:
    void chooseTab(int tab) {
        engine::selectTab(find(fmt::format("page{}Slider", tab)));
        turnTo(tab);
    }

    void turnTo(int newPage) {
        // Set before the redraw, since `onOpen` chooses the title and the contents by it.
        page = newPage;
        redraw();
    }

    void onOpen() override {
        setTextTrans(find("titleBar/windowTitle"), pageTitles.at(page));
        page0.setShown(page == 0);
        page1and2.setShown(page != 0);
        page == 0 ? showAssets() : showBooks();
    }

    void showAssets() {
        const IntList& years = game().pastYearAssest;
        noneRecord.setShown(years.empty());
        // The largest element of an empty list is undefined, so that case is set apart.
        const int most = years.empty() ? 0 : std::ranges::max(years);
        // Years are numbered by their place in the list, from 0: three entries are labelled 0, 1
        // and 2.
        int year = 0;
        rebuildList(Content, assetLine, years, [&](engine::Object column, int assets) {
            setText(column["year"], fmt::format("{0}{1}", year++, trans("年")));
            column["year/bar"].get<engine::Box>().setHeight(barHeight(assets, most));
            setText(column["year/bar/value"], moneyText(assets));
        });
        // The latest years first: against a late fortune the early bars are too low to see.
        find("page0/Scroll View").get<engine::ScrollList>().scrollToEnd();
    }

    void showBooks() {
        std::int64_t total = 0;
        for (std::size_t i = 0; i < accountLabels.size(); ++i) {
            // Label and account are paired by index alone, so a change of order or number in one
            // table has to be made in the other.
            const moneyClass::Account& account = moneyClass::accounts[i];
            const std::int64_t amount = game().*(page == 1 ? account.thisYear : account.lastYear);
            setText(page1and2[accountLabels[i]], moneyText(amount));
            // Costs are subtracted: an income of 500 and a cost of 200 leave 300. A total of
            // exactly 0 takes the colour of gain.
            total += account.isCost ? -amount : amount;
        }
        // As in the markets, red is the colour of gain.
        setText(totalLabel, colored(moneyText(total), total < 0 ? "#289D50" : "#951B1B"));
    }

    engine::Object page0 = ref("page0");
    engine::Object page1and2 = ref("page1and2");
    engine::Object Content = ref("Content");
    engine::Object assetLine = ref("assetLine");
    engine::Object noneRecord = ref("noneRecord");
    engine::Object totalLabel = ref("totalLabel");
    int page = 0;
};

const engine::Registration<Window> registration{"zhangBenWindowClass",
                                                {{"leftArrowFunc", &Window::leftArrowFunc},
                                                 {"rightArrowFunc", &Window::rightArrowFunc},
                                                 {"page0SliderFunc", &Window::page0SliderFunc},
                                                 {"page1SliderFunc", &Window::page1SliderFunc},
                                                 {"page2SliderFunc", &Window::page2SliderFunc}}};

} // namespace
} // namespace zhangBenWindowClass

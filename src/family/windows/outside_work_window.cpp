/*
 * Draws a two-page window: the people who work outside with their earnings, and a log of past
 * months. The tab handlers store the page number and redraw, and onOpen then decides from that
 * number which page is visible. The worker list is filled on both pages, the log only when its
 * page is in front. Rows and totals come from one pass, so the sums match the rows shown.
 */
#include "core/windows/portrait.h"
#include "core/windows/window.h"
#include "engine/ui/kit.h"
#include "family/windows/name_label.h"
#include "people/rules/outside_work.h"

namespace wugongWindowClass {
namespace {

/// Who works outside and for how much, and what the past months brought in.
class Window : public engine::Component {
public:
    void page0SliderFunc() { turnTo(0, "page0Slider"); }
    void page1SliderFunc() { turnTo(1, "page1Slider"); }

private:
    // The page must be stored before redraw, because the drawing code reads it to decide what to
    // show. It stays in the window object, so the window comes back on the tab last chosen.
    void turnTo(int newPage, std::string_view tab) {
        engine::selectTab(find(tab));
        page = newPage;
        redraw();
    }

    void onOpen() override {
        page0.setShown(page == 0);
        page1.setShown(page == 1);
        showWorkers();
        if (page == 1)
            showRecord();
    }

    void showWorkers() {
        const RecordList workers = outsideWorkers();
        int total = 0;
        // The row callback also adds up the total, so the income label can only be set once the
        // list has been rebuilt.
        rebuildList(Content, wugongLine, workers, [&](engine::Object row, const Record& worker) {
            const int income = outsideIncome(worker);
            DisplayProfile::display(row, worker);
            showNameAndAge(row["name"], worker);
            setText(row["income"], bold(trans("收入")) + " " + moneyText(income));
            total += income;
        });
        noneStuffLabel.setShown(workers.empty());
        setText(wugongNumLabel, static_cast<int>(workers.size()));
        setText(wugongIncomeLabel, moneyText(total));
        // The head count doubles as the fame figure: three workers show 3 in both labels.
        setText(wugongFameLabel, static_cast<int>(workers.size()));
    }

    void showRecord() {
        // A reversed copy, so the stored log keeps its order with the latest entry at the end. The
        // placeholder below goes into this copy too and never reaches the game's data.
        StringList newestFirst(game().familyWugongRecord.rbegin(), game().familyWugongRecord.rend());
        if (newestFirst.empty())
            newestFirst.push_back(trans("暂无记录"));
        rebuildList(Content1, wugongRecordLine, newestFirst,
                    [](engine::Object row, const std::string& line) { setText(row, line); });
    }

    engine::Object page0 = ref("page0");
    engine::Object page1 = ref("page1");
    engine::Object Content = ref("Content");
    engine::Object Content1 = ref("Content1");
    engine::Object wugongLine = ref("wugongLine");
    engine::Object wugongRecordLine = ref("wugongRecordLine");
    engine::Object noneStuffLabel = ref("noneStuffLabel");
    engine::Object wugongNumLabel = ref("wugongNumLabel");
    engine::Object wugongIncomeLabel = ref("wugongIncomeLabel");
    engine::Object wugongFameLabel = ref("wugongFameLabel");
    int page = 0;
};

const engine::Registration<Window> registration{
    "wugongWindowClass",
    {{"page0SliderFunc", &Window::page0SliderFunc}, {"page1SliderFunc", &Window::page1SliderFunc}}};

} // namespace
} // namespace wugongWindowClass

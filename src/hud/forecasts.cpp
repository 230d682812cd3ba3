// The two corners of the HUD that look ahead: the month's balance and the running countdowns.

#include "clock/rules/countdowns.h"
#include "clock/rules/monthly_balance.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/scene/tween.h"

namespace dailyCostClass {
namespace {

/// Slides in from the edge of the screen with a month's costs and income.
class Panel : public engine::Component {
public:
    // Toggles the panel with a half-second slide. A shown panel glides to x 360 and is hidden on
    // arrival; a hidden one is shown first and then glides to 0.
    void changeDailyActive() {
        constexpr float hiddenX = 360;
        // The panel counts as shown throughout a slide, so a call midway could not tell coming
        // from going. It is dropped, and only the end of the slide admits the next one.
        if (std::exchange(moving, true))
            return;
        // Read before show(), after which the answer would be true both ways.
        const bool leaving = object().shown();
        object().show();
        engine::moveLocalTo(object(), {leaving ? hiddenX : 0, 0, 0}, 0.5f).onComplete([this, leaving] {
            object().setShown(!leaving);
            moving = false;
        });
    }

private:
    void onFrame() override {
        const std::string blank = LanguageData::blankTrans();
        // The names bind by position, so they must follow the order of the members that forecast()
        // returns; swapping two of them could still compile and put amounts under the wrong
        // captions.
        const auto& [totalSalary, totalEduCost, firmUpkeep, aidCost, totalCostAll, outsideWork, commission,
                     totalBalance] = dailyCostClass::forecast();
        show("staffCostLabel", "雇工(缩写)", blank, totalSalary);
        show("eduCostLabel", "教育(缩写)", blank, totalEduCost);
        show("FirmCostLabel", "商号(缩写)", blank, firmUpkeep);
        show("YuanzhuCostLabel", "援助(缩写)", " ", aidCost);
        show("wugongIncomeLabel", "务工(缩写)", blank, outsideWork);
        show("yongjinLabel", "商号(缩写)", blank, commission);
        show("restMonth", "结余", "  ", totalBalance);
    }

    void show(std::string_view label, std::string_view caption, const std::string& gap, std::int64_t amount) const {
        setText(find("infoList")[label], trans(caption) + gap + moneyText(amount));
    }

    bool moving = false;
};

const engine::Registration<Panel> registration{"dailyCostClass"};
const engine::GlobalHandlers handlers{{"dailyCostClass::changeDailyActive", +[] {
                                           engine::findInScene("PCUI")["dailyCost"].get<Panel>().changeDailyActive();
                                       }}};

} // namespace
} // namespace dailyCostClass

namespace CountDaysClass {
namespace {

class List : public engine::Component {
    void onFrame() override {
        // Rows are rebuilt only when the lines differ from the copy kept at the last rebuild,
        // which spares the work on the other frames.
        if (shownLines == session().clock.runningLines)
            return;
        shownLines = session().clock.runningLines;
        rebuildList(object(), CountDaysLine, shownLines,
                    [](engine::Object row, const std::string& line) { setText(row["Text"], line); });
    }

    engine::Object CountDaysLine = engine::objectTemplate("Prefeb/line/CountDaysLine");
    StringList shownLines;
};

const engine::Registration<List> registration{"CountDaysClass"};

} // namespace
} // namespace CountDaysClass

/*
 * Handles the court's request for a good: the player hands in lots through a slider panel until
 * the needed amount is reached, then claims the reward. onOpen() draws the progress from
 * game().JingongRenwuData, and the "Num/Button" click opens the panel for the amount still
 * missing. okButton() delivers the chosen count and redraws, while ComfirmButton() completes the
 * request.
 */
#include "core/services/dialogue.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/ui/slider.h"
#include "firm/rules/tribute.h"
#include "market/rules/cargo.h"
#include "market/windows/where_to_buy_window.h"

#include <fmt/format.h>

using engine::Object;

namespace JingongWindowClass {
namespace {

/// The court's request: hand in the good, in as many lots as it takes, then claim the reward.
class Window : public engine::Component {
public:
    // Label and okButton() both read chosenCount(), so the number shown is the number delivered.
    void sliderChange() { setText(ComfirmInputWindow["countLabel"], chosenCount()); }

    // Relies on openComfirmInputWindow() having stored the good. The redraw matters because the
    // missing amount is fixed in the click handler when the line is drawn.
    void okButton() {
        deliver(inputGoodName, chosenCount());
        backButtonClass::backButtonStatic();
        redraw();
    }

    void ComfirmButton() {
        if (refusedWhileBrowsing())
            return;
        // Tested again at the claim: 99 of 100 is refused, 100 of 100 goes through.
        if (const JingongRenwuDataClass& request = game().JingongRenwuData; request.InputNum1 < request.NeedNum1)
            return showAlert("材料不足");
        completeTribute();
        redraw();
        // Set before the dialogue opens, so that the step to follow it is already in place when
        // the talk ends.
        session().notices.peopleWindow.afterPeopleSay = AfterDialogue::openAlerts;
        peopleWindowClass::openPeopleWindow();
    }

private:
    void onOpen() override {
        const JingongRenwuDataClass& request = game().JingongRenwuData;
        find("Main").setShown(!request.Finish);
        find("NoLabel").setShown(request.Finish);
        // A finished request shows just the notice; the need line is left as it was, hidden along
        // with "Main".
        if (!request.Finish)
            UpdateNeedInfo(find("Main/need/Good1"), request.GoodName1, request.NeedNum1, request.InputNum1);
    }

    void UpdateNeedInfo(Object line, const std::string& GoodName, int NeedNum, int InputNum) {
        setImage(line["Icon"], ReturnResource::returnGoodIcon(GoodName));
        setTextTrans(line["Name"], GoodName);
        setText(line["Num"], fmt::format("{0}/{1}", InputNum, NeedNum));
        setTextColor(line["Num"], InputNum < NeedNum ? ColorClass::DeepRed : ColorClass::HealthyGreen);
        onClick(line["Wenhao"], [GoodName] { whereBuyWinClass::showWhereToBuy({GoodName}); });
        // With 100 needed and 30 handed in, 70 is captured as missing. The good's name is copied,
        // since the parameter is a reference that may end before the click.
        onClick(line["Num/Button"], [this, GoodName, missing = NeedNum - InputNum] {
            if (!refusedWhileBrowsing())
                openComfirmInputWindow(GoodName, missing);
        });
    }

    void openComfirmInputWindow(const std::string& good, int missing) {
        const int carried = dataToolClass::findSomeGoodNum(good);
        // The order decides the message: a request already filled says so even if the player
        // carries none of the good. Past both checks, each amount is at least 1.
        if (missing < 1)
            return showAlert("该材料已足够");
        if (carried <= 0)
            return showAlert("没有该材料");
        inputGoodName = good;
        // Carrying 50 with 70 missing allows 50; carrying 90 allows 70. The player can thus hand
        // in neither more than is carried nor more than is needed.
        const int most = std::min(carried, missing);
        setImage(ComfirmInputWindow["goodIcon"], ReturnResource::returnGoodIcon(good));
        setText(ComfirmInputWindow["titleLabel"], trans("要投入的{Something}数量", {{"Something", trans(good)}}));
        setText(ComfirmInputWindow["maxLabel"], most);
        slider().setRange(0, static_cast<float>(most));
        slider().setValue(0);
        // Called directly so that the label is refreshed for the new good even if setting the
        // slider to 0 raises no change.
        sliderChange();
        windowManagerClass::onlyOpenNewWindow(ComfirmInputWindow);
    }

    engine::Slider& slider() const { return ComfirmInputWindow["Slider"].get<engine::Slider>(); }
    // The slider works in floats while goods are counted whole, so the value is converted here, in
    // one place for both label and delivery.
    int chosenCount() const { return toInt(slider().value()); }

    Object ComfirmInputWindow = ref("ComfirmInputWindow");
    // The good the slider panel was last opened for, written once both checks have passed and read
    // by okButton().
    std::string inputGoodName;
};

const engine::Registration<Window> registration{"JingongWindowClass",
                                                {{"sliderChange", &Window::sliderChange},
                                                 {"okButton", &Window::okButton},
                                                 {"ComfirmButton", &Window::ComfirmButton}}};

} // namespace
} // namespace JingongWindowClass

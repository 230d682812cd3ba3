/*
 * Books a rest at the inn and plays it out day by day. One window offers a full recovery or a stay
 * until next month, another takes the number of days from a slider, and both go through bookRest
 * before they open the sleeping window. That window reads the days still to sleep from
 * session().people.SleepDays, which its routine and its End button share. A day of sleep moves the
 * calendar, may start an event and redraws date and fatigue; SleepEnd then closes the window and
 * lets the innkeeper speak.
 */
#include "clock/rules/countdowns.h"
#include "clock/rules/day_tick.h"
#include "core/rules/calendar.h"
#include "core/rules/caravan_data.h"
#include "core/rules/run_state.h"
#include "core/services/dialogue.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/scene/tween.h"
#include "engine/ui/widgets.h"
#include "people/rules/inn.h"
#include "travel/rules/inn_rest.h"

#include <fmt/format.h>

using engine::Object;

namespace {

/// Fills a `<fatigue-gauge>`.
void showFatigue(Object gauge) {
    // With a fatigue of 30 and a limit of 120 the bar is set to 0.25 and the text reads 30/120.
    // The limit is held as a float so that the division keeps its fraction.
    const float limit = playerMoveClass::GetPilaoMax();
    gauge["bar"].get<engine::Slider>().setValue(game().PilaoValueFloat / limit);
    setText(gauge["value"], fmt::format("{}/{}", toInt(game().PilaoValueFloat), toInt(limit)));
}

} // namespace

namespace KeZhanSleepWindowClass {
namespace {

std::string offerText(int days) {
    return trans("需要{Value}天 铜钱{Value2}文", {{"Value", days}, {"Value2", priceOfRest(days)}});
}

/// The three ways to book a stay.
class Window : public engine::Component {
public:
    void ClickQuanHuifu() {
        // Zero days means that there is nothing to recover, so no stay is booked; the label says
        // so in place of a price.
        if (QuanHuifuDays != 0)
            Sleep(QuanHuifuDays);
    }

    void ClickNextMonth() { Sleep(DayToNextMonth); }

    static void OpenZhidingDaysWindow() { windowManagerClass::onlyOpenNewWindow(windowName::ZhidingDaysWindow); }

private:
    void onOpen() override {
        // Both lengths are worked out here and kept, so that a click books the number of days that
        // the label quoted.
        QuanHuifuDays = daysToFullRest();
        DayToNextMonth = daysToNextMonth();
        setText(find("buttonList/Quanhuifu/NeedText"),
                QuanHuifuDays == 0 ? trans("您精力充沛，无需休息") : offerText(QuanHuifuDays));
        setText(find("buttonList/NextMonth/NeedText"), offerText(DayToNextMonth));
        showFatigue(find("fatigue"));
    }

    void Sleep(int SleepDays) {
        if (bookRest(SleepDays))
            windowManagerClass::openNewWindow(object(), windowName::KezhanSleepingWindow);
    }

    int QuanHuifuDays = 0;
    int DayToNextMonth = 0;
};

const engine::Registration<Window> registration{"KeZhanSleepWindowClass",
                                                {{"ClickQuanHuifu", &Window::ClickQuanHuifu},
                                                 {"ClickNextMonth", &Window::ClickNextMonth},
                                                 {"OpenZhidingDaysWindow", Window::OpenZhidingDaysWindow}}};

} // namespace
} // namespace KeZhanSleepWindowClass

namespace ZhidingDaysWindowClass {
namespace {

/// Asks for the length of a stay.
class Window : public engine::Component {
public:
    void SlideChange() { TextChange(chosenDays()); }

    void ClickOKButton() {
        // A refused booking leaves this window open, so the player can choose another length.
        if (!KeZhanSleepWindowClass::bookRest(chosenDays()))
            return;
        backButtonClass::dismissWindow(object());
        windowManagerClass::onlyOpenNewWindow(windowName::KezhanSleepingWindow);
    }

private:
    void onOpen() override {
        // An opening starts again from one day, whatever was chosen before. The texts are filled
        // by a direct call, so they do not depend on the slider reporting a change.
        sl.get<engine::Slider>().setValueSilently(1);
        TextChange(1);
    }

    int chosenDays() const { return toInt(sl.get<engine::Slider>().value()); }

    void TextChange(int day) const {
        const std::string blank = LanguageData::blankTrans();
        const std::string price = toolClass::returnShortMoney(KeZhanSleepWindowClass::priceOfRest(day));
        setText(DayText, day);
        setText(CostText, trans("需要") + blank + price + blank + trans("两"));
    }

    Object DayText = ref("DayText");
    Object CostText = ref("CostText");
    Object sl = ref("sl");
};

const engine::Registration<Window> registration{
    "ZhidingDaysWindowClass", {{"SlideChange", &Window::SlideChange}, {"ClickOKButton", &Window::ClickOKButton}}};

} // namespace
} // namespace ZhidingDaysWindowClass

namespace KezhanSleepingWindowClass {
namespace {

/// The stay itself: sun and moon go round once for each day. The clock is left paused.
class Window : public engine::Component {
public:
    /// The day that has begun is slept out; those that are paid for beyond it are forfeited.
    void EndButton() {
        if (session().people.SleepDays >= 1)
            sleepThroughDay(secondsPerDay(session().people.SleepDays));
        SleepEnd();
    }

private:
    // Back cannot close this window; the ways out are the End button and the end of the stay.
    void onCreate() override { backButtonClass::AddForbidWindow(object().name()); }

    void onOpen() override { run(Rotate()); }

    engine::Routine Rotate() {
        controlButtonClass::pauseGame();
        // Taken once, before the loop, so the days of an undisturbed stay last equally long even
        // as SleepDays falls.
        const float step = secondsPerDay(session().people.SleepDays);
        // SleepDays is read afresh for every round, and the loop ends once the calls in
        // sleepThroughDay have brought it below 1.
        while (session().people.SleepDays >= 1) {
            sleepThroughDay(step);
            co_await engine::seconds(step);
        }
        SleepEnd();
    }

    void sleepThroughDay(float seconds) {
        // The count is written before restOneDay and so includes the day now being slept, while
        // date and fatigue are written after the calendar has moved and show the result.
        setText(Text, session().people.SleepDays);
        // The End button can come here in the middle of a turn. Dropping that turn and starting
        // from 0 keeps two rotations from pulling at the same image.
        engine::killTweens(Image);
        Image.setRotation(0);
        engine::rotateTo(Image, -360, seconds).ease(engine::Ease::linear);
        restOneDay();
        timeAddOne::timeAddOneFunc(1);
        if (EventClass::canStartEvent())
            EventClass::StartEvent();
        setText(find("date"), dateTextClass::returnYMDDate(game().date, dateMode::YMD));
        showFatigue(find("fatigue"));
    }

    void SleepEnd() {
        // This window goes first, so that topWindow finds the one beneath it. That one was filled
        // in before the stay, and its figures are out of date.
        backButtonClass::dismissWindow(object());
        // If the head died in the night, every window has closed.
        if (const Object offers = backButtonClass::topWindow())
            Refresh(offers);
        peopleWindowClass::addNewPeopleSay("您有休息好吗？欢迎下次再来", speaker::innkeeper);
        peopleWindowClass::openPeopleWindow();
    }

    Object Image = ref("Image");
    Object Text = ref("Text");
};

const engine::Registration<Window> registration{"KezhanSleepingWindowClass", {{"EndButton", &Window::EndButton}}};

} // namespace
} // namespace KezhanSleepingWindowClass

#include "people/windows/recruit_windows.h"

#include "core/rules/notices.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "people/rules/inn.h"
#include "people/windows/picker.h"
#include "tasks/rules/tutorial.h"

#include <algorithm>
#include <utility>

namespace KezhanZhaomuWindowClass {
namespace {

/// What a call for staff costs in this city. The fee is spent whether or not anybody is hired.
class Window : public engine::Component {
public:
    RecruitArgs args;

    void ClickZhaomu() {
        const Checked<RecruitQuote> call = doRecruit(args);
        if (!call)
            return notices::refuse(call.refusal());
        choosePeopleWindowClass::prepare({.choosePeopleType = choosePeopleTypeEnum::ZhaomuGugong});
        windowManagerClass::openNewWindow(object(), windowName::recrutingWindow);
        TutorialTaskClass::AddNewTutorialRecord(TutorialRecordEnum::Zhaomu);
    }

private:
    void onOpen() override {
        const RecruitQuote quote = recruitQuote(args);
        setText(find("Text"), trans("当前城市级别为:{Rank}*n发布一次招募费用为:{Cost}文*n每次招募会有3-5名人员响应",
                                    {{"Rank", bold(colored(trans(quote.rank)))},
                                     {"Cost", bold(colored(toolClass::returnShortMoney(quote.Cost)))}}));
    }
};

const engine::Registration<Window> registration{"KezhanZhaomuWindowClass", {{"ClickZhaomu", &Window::ClickZhaomu}}};

} // namespace

void open(engine::Object from, const RecruitArgs& args) {
    windowManagerClass::FindWindowByName(windowName::KezhanZhaomuWindow).get<Window>().args = args;
    windowManagerClass::openNewWindow(from, windowName::KezhanZhaomuWindow);
}

} // namespace KezhanZhaomuWindowClass

namespace recrutingWindowClass {
namespace {

/// The candidates of the call, in the picker.
void showRecruits() {
    choosePeopleWindowClass::open(backButtonClass::topWindow(),
                                  {.choosePeopleType = choosePeopleTypeEnum::ZhaomuGugong});
}

/// The short wait while the recruits arrive. It leads on to the picker, and Back cannot lose the paid call.
class Window : public engine::Component {
    void onCreate() override { backButtonClass::AddForbidWindow(object().name()); }

    void onOpen() override { run(awaitRecruits()); }

    engine::Routine awaitRecruits() {
        constexpr float interval = 0.45f;
        setTextTrans(label, "各路人才看了招聘正在赶来");
        co_await engine::seconds(0.25f);
        for (int dots = 0; dots < 3; ++dots) {
            addDot();
            co_await engine::seconds(interval);
        }
        // A message may close every window once it is read, as robbers on the road do, and the picker with them.
        while (isMessageShowing())
            co_await engine::nextFrame();
        setFalse();
    }

    void addDot() const { addText(label, "."); }

    void setFalse() {
        backButtonClass::dismissWindow(object());
        showRecruits();
    }

    engine::Object label = ref("label");
};

const engine::Registration<Window> registration{"recrutingWindowClass"};

bool areShown() {
    return choosePeopleWindowClass::shownMode() == choosePeopleTypeEnum::ZhaomuGugong &&
           std::ranges::any_of(backButtonClass::windowList(),
                               [](engine::Object window) { return window.name() == "choosePeopleWindow"; });
}

/// Whether what took the place of the picker came by itself, as a message or a window the player cannot leave.
bool wereTakenAway() {
    const engine::Object top = backButtonClass::topWindow();
    return isMessageShowing() || (top && backButtonClass::isForbidden(top.name()));
}

} // namespace

void resumeIfLost() {
    if (session().people.staffList.empty())
        session().people.recruitsOnTheirWay = false;
    if (!session().people.recruitsOnTheirWay) {
        session().people.recruitsWereShown = false;
        return;
    }
    if (areShown()) {
        session().people.recruitsWereShown = true;
        return;
    }
    // The player who leaves the candidates is done with the call.
    if (std::exchange(session().people.recruitsWereShown, false) && !wereTakenAway())
        session().people.recruitsOnTheirWay = false;
    else if (!isAnyWindowOpen())
        showRecruits();
}

} // namespace recrutingWindowClass

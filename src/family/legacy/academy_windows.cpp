/*
 * Sells lessons that may raise one of the head's three older abilities. The first window quotes a
 * fee and odds from the ability's present value, takes the money, writes the terms into the second
 * window's `args` and opens it. The second passes the days in `onOpen`, lets a book slide across,
 * and draws the outcome in `moveEnd`. The fee is spent before that draw, so a failed lesson costs
 * as much as a successful one.
 */
#include "clock/rules/day_tick.h"
#include "core/rules/lookups.h"
#include "core/rules/run_state.h"
#include "core/state/records/person.h"
#include "core/windows/window.h"
#include "engine/platform/random.h"
#include "engine/scene/tween.h"
#include "family/legacy/study.h"
#include "family/rules/mansion.h"
#include "family/windows/closing.h"
#include "people/rules/crew.h"

#include <fmt/format.h>

namespace {

// Joins a record key to its phrases. `value` reads the head's record anew at each call, so a point
// just gained shows at once.
struct Subject {
    Key<int> key;
    std::string_view word;
    std::string_view mastered;
    std::string_view raised;

    int value() const { return dataToolClass::returnBossData().get(key); }
};

constexpr Subject guanli{person::guanli, "管理", "管理能力已登峰造极", "管理增加"};
constexpr Subject koucai{person::koucai, "口才", "口才能力已登峰造极", "口才增加"};
constexpr Subject meili{person::meili, "魅力", "魅力能力已登峰造极", "魅力增加"};

} // namespace

namespace StudyingWindowClass {
namespace {

/// The lesson that is about to be given.
struct LessonArgs {
    // Points at one of the constants above, which outlive both windows; the default keeps it from
    // being null before a lesson is set.
    const Subject* ablity = &meili;
    int day = 0;
    int rate = 0;
};

/// One lesson. Its days pass at once, and the result comes when the book has crossed the room.
class Window : public engine::Component {
public:
    LessonArgs args;

private:
    void onOpen() override {
        constexpr float startX = 225;
        constexpr float endX = -250;
        constexpr float lessonSeconds = 1.25f;
        pause.begin();
        // The days pass before the slide begins; `moveEnd` then draws with the rate fixed when the
        // fee was paid, whatever the days have changed.
        timeAddOne::timeAddOneFunc(args.day);
        const engine::Object book = find("earnMoneyFront");
        book.setLocalPosition({startX, 0, 0});
        engine::moveLocalTo(book, {endX, 0, 0}, lessonSeconds).onComplete([this] { moveEnd(); });
    }

    void moveEnd() {
        if (engine::randomInt(0, 99) < args.rate) {
            dataToolClass::returnBossData().add(args.ablity->key, 1);
            alertWindowClass::addNewAlert(trans(args.ablity->raised) + LanguageData::blankTrans() + "1");
            peopleChangeWindowClass::CalTeamFunc();
        } else {
            alertWindowClass::addNewAlert("能力没有得到提升");
        }
        // The result is already queued, and the alert window is opened only after this one has
        // been told to close.
        closeAndReturn(object());
        alertWindowClass::openAlertWindow();
        pause.end();
    }

    ActivityPause pause;
};

const engine::Registration<Window> registration{"StudyingWindowClass"};

} // namespace
} // namespace StudyingWindowClass

namespace XueTangWindowClass {
namespace {

std::string offerText(const Subject& subject) {
    const int value = subject.value();
    if (value >= staticData::maxAblity)
        return trans(subject.mastered);
    // For a value of 12 this quotes 12,000 + 2 * 5,000 + 1 * 10,000 = 32,000 as the fee, 30 days,
    // and 13 as the goal.
    return fmt::format("{0} <b>{1}{2}{3}</b> {4} <b>{5}{6}</b> \n{7} <b>{8}%</b> {9} <b>{10}</b>", trans("花费"),
                       calCost(value), LanguageData::blankTrans(), trans("两"), trans("以及"), calDay(value),
                       trans("日"), trans(subject.word), calRate(value), trans("的概率提升至"), value + 1);
}

/// Offers the three subjects, each with its fee and its chance.
class Window : public engine::Component {
public:
    /// Studies a subject as far as the mansion allows.
    void clickStudyButton(const std::string& name) {
        // Any name but the first two means `meili`. The choice yields a reference to the constant
        // itself, not a copy, so its address may be kept in `args`.
        const Subject& subject = name == "guanli" ? guanli : name == "koucai" ? koucai : meili;
        const int cap = returnFamilyMaxScaleClass::returnAttributeMax(game().homeLv);
        // With a cap of 20, a value of 19 may still be studied and reach 20.
        if (subject.value() >= cap)
            return showAlert(fmt::format("{0}{1}", trans("升级宅邸以提升能力上限，当前上限:"), cap));
        study(subject);
    }

    // These take no notice of the mansion.
    void guanliButtonFunc() { study(guanli); }
    void koucaiButtonFunc() { study(koucai); }
    void meiliButtonFunc() { study(meili); }

private:
    void onOpen() override {
        setText(find("summary"),
                fmt::format("<b>{0}</b> {1}  <b>{2}</b>  {3}  <b>{4}</b> {5}", trans(guanli.word), guanli.value(),
                            trans(koucai.word), koucai.value(), trans(meili.word), meili.value()));
        for (const Subject& subject : {guanli, koucai, meili})
            setText(find(subject.key.name)["label"], offerText(subject));
    }

    void study(const Subject& subject) const {
        const int value = subject.value();
        // Checked before the fee is taken, since the rate at the maximum is 0.
        if (value >= staticData::maxAblity)
            return showAlert("先生已经没什么好教你的了");
        const int cost = calCost(value);
        if (refusedForLackOfMoney(static_cast<float>(cost)))
            return;
        toolClass::addMoney(-cost, moneyType::study);
        // The terms must be set before the window opens, because its `onOpen` reads the days from
        // them.
        windowManagerClass::FindWindowByName("StudyingWindow").get<StudyingWindowClass::Window>().args = {
            .ablity = &subject, .day = calDay(value), .rate = calRate(value)};
        windowManagerClass::openNewWindow(object(), "StudyingWindow");
    }
};

const engine::Registration<Window> registration{"XueTangWindowClass",
                                                {{"clickStudyButton", &Window::clickStudyButton},
                                                 {"guanliButtonFunc", &Window::guanliButtonFunc},
                                                 {"koucaiButtonFunc", &Window::koucaiButtonFunc},
                                                 {"meiliButtonFunc", &Window::meiliButtonFunc}}};

} // namespace
} // namespace XueTangWindowClass

/*
 * Carries a marriage from the chosen member to the betrothal gift. beginMatchmaking checks the
 * member and hands the suitor to the level window, where the player picks one of five matchmakers
 * and hires her; a timed waiting window follows, and then the picker opens on the candidates
 * found. The suitor travels in the level window's args, which must be filled before that window
 * opens because its onOpen draws from them. Checks that fail are reported through notices::refuse
 * and leave the current window open.
 */
#include "family/windows/matchmaker_windows.h"

#include "core/rules/notices.h"
#include "core/services/dialogue.h"
#include "core/services/pointers.h"
#include "core/state/session.h"
#include "core/windows/portrait.h"
#include "core/windows/window.h"
#include "engine/scene/tween.h"
#include "engine/ui/kit.h"
#include "family/rules/matchmaking.h"
#include "family/windows/name_label.h"
#include "people/windows/picker.h"

#include <fmt/format.h>

namespace meirenLevelWindowClass {
namespace {

struct Matchmaker {
    std::string_view name;
    std::string_view promise;
};

// The order is the level: entry 0 is level 1 and entry 4 is level 5. If matchmakerLevels grew
// without a new entry here, the code would still compile and the extra row would show empty texts.
constexpr std::array<Matchmaker, matchmakerLevels> matchmakers{{
    {"乡村媒人", "最高可以找到<color=#986A4F>较差</color>的相亲对象"},
    {"小镇媒人", "最高可以找到<color=#986A4F>平庸</color>的相亲对象"},
    {"县城媒人", "最高可以找到<color=#986A4F>尚可</color>的相亲对象"},
    {"郡级媒人", "最高可以找到<color=#986A4F>良好</color>的相亲对象"},
    {"州级媒人", "最高可以找到<color=#986A4F>优秀</color>的相亲对象"},
}};

/// Offers the five matchmakers, with their fees and the chances they quote.
class Window : public engine::Component {
public:
    /// The suitor; the level is the matchmaker the player has chosen.
    MatchmakerArgs args;

    /// A row is named after its level.
    void clickBg(engine::Object row) {
        engine::selectRow(row);
        chooseButton.show();
        // The row's name is parsed as the level, so the rows must keep plain numeric names;
        // std::stoi throws on anything that does not start with a number. Row "3" gives level 3.
        args.level = std::stoi(row.name());
    }

    void nextButton() {
        // Nothing is hired until a row has been tapped. onOpen also hides the button, and this
        // test covers a call that arrives regardless.
        if (args.level == noLevel)
            return;
        // On refusal the window and the chosen level stay as they are, so the player can pick
        // another matchmaker and try again.
        const Checked<MatchmakerQuote> hired = hireMatchmaker(args);
        if (!hired)
            return notices::refuse(hired.refusal());
        choosePeopleWindowClass::forgetChoice();
        windowManagerClass::openNewWindow(object(), windowName::meireningWindow);
    }

private:
    void onOpen() override {
        // Back returns to the picker of the member to marry.
        choosePeopleWindowClass::prepare(
            {.choosePeopleType = choosePeopleTypeEnum::ChooseMarry, .onChosen = beginMatchmaking});
        // Only the level is cleared. The suitor in args was set just before opening and is needed
        // by the rows and the portrait below.
        args.level = noLevel;
        chooseButton.hide();
        for (int level = 1; level <= matchmakerLevels; ++level)
            showMatchmaker(level);
        showSuitor();
        if (game().firstMarryFinger)
            explainLevels();
    }

    void showMatchmaker(int level) {
        // Levels count from 1 and the array from 0. A level of 0 would wrap to a huge index, which
        // at() answers with an exception instead of reading outside the table.
        const Matchmaker& matchmaker = matchmakers.at(static_cast<std::size_t>(level) - 1);
        const MatchmakerQuote quote = matchmakerQuote({.level = level, .suitor = args.suitor});
        const engine::Object row = find(fmt::format("Scroll View/Viewport/Content/{0}", level));
        engine::markRow(row, engine::RowLook::plain);
        // With highestMatchmaker() at 2, rows 1 and 2 are shown open and rows 3, 4 and 5 carry the
        // lock.
        row["lock"].setShown(level > highestMatchmaker());
        setText(row["label"], fmt::format("{0}{1}({2} {3}{1}{4})", trans(matchmaker.name), LanguageData::blankTrans(),
                                          trans("费用"), toolClass::returnShortMoney(quote.fee), trans("两")));
        // The text child is numbered like its row, so row 3 writes to "effect3". The quote was
        // made for this suitor as well as this level, so fee and chance are asked for afresh on
        // each opening.
        setText(row[fmt::format("effect{0}", level)],
                fmt::format("{0}   {1}{2}", trans(matchmaker.promise), trans("最低成功率") + LanguageData::blankTrans(),
                            colored(fmt::format("{}%", quote.chance))));
    }

    void showSuitor() {
        DisplayProfile::display(find("suitor"), args.suitor);
        showNameAndAge(find("suitor/name"), args.suitor);
        setText(find("suitor/charm/value"), GetPeopleData::Meili(args.suitor));
    }

    static void explainLevels() {
        peopleWindowClass::addNewPeopleSay({"接着我们需要选择不同级别的媒人",
                                            "媒人级别越高，就能找到能力越出众的配偶，当然成功率可能就越低",
                                            "现在，我们只能选择<color=#986A4F>乡村媒人</color>"});
        peopleWindowClass::openPeopleWindow();
    }

    engine::Object chooseButton = ref("chooseButton");
};

const engine::Registration<Window> registration{"meirenLevelWindowClass",
                                                {{"clickBg", &Window::clickBg}, {"nextButton", &Window::nextButton}}};

} // namespace
} // namespace meirenLevelWindowClass

void beginMatchmaking(engine::Object picker, const Record& member) {
    const Checked<meirenLevelWindowClass::MatchmakerArgs> args = chooseMemberToMarry(member);
    if (!args)
        return notices::refuse(args.refusal());
    choosePeopleWindowClass::forgetChoice();
    // The args are written into the window before it is opened, since onOpen quotes prices for
    // args.suitor at once. Opening first would draw the rows for the previous suitor.
    windowManagerClass::FindWindowByName(windowName::meirenLevelWindow).get<meirenLevelWindowClass::Window>().args =
        *args;
    windowManagerClass::openNewWindow(picker, windowName::meirenLevelWindow);
}

namespace meireningWindowClass {
namespace {

/// Every window closes on the matchmaker's word, and the pointer at her button has done its work.
void sendBetrothalGift(const Record& candidate) {
    choosePeopleWindowClass::ComfirmSongPin(candidate);
    closeButtonClass::closeButtonFuncStatic();
    // The dialogue opens after the sweep that closes the windows; the other way round, the sweep
    // would take it too.
    peopleWindowClass::openPeopleWindow();
    if (const engine::Object windows = windowManagerClass::windowFatherNode())
        toolClass::destoryFinger(windows["familyIndexWindow/menu/meirenButton"]);
}

/// Seconds between the dots.
constexpr float interval = 0.45f;

/// The wait while the matchmaker makes her rounds.
class Window : public engine::Component {
    // Dots appear at 0.25, 0.70 and 1.15 seconds, and the result follows at 1.60, since a full
    // interval is waited after the last dot as well.
    void onOpen() override {
        setTextTrans(label, "媒人正在物色人选");
        const engine::Sequence search(object());
        search.wait(0.25f);
        for (int dot = 0; dot < 3; ++dot)
            search.call([this] { addDot(); }).wait(interval);
        search.call([this] { setFalse(); });
    }

    void addDot() { addText(label, "."); }

    void setFalse() {
        // The waiting window goes before the picker opens, so that it is not left beneath the
        // results. The picker's first callback argument is ignored because sendBetrothalGift
        // closes everything anyway.
        backButtonClass::dismissWindow(object());
        choosePeopleWindowClass::open(
            {.choosePeopleType = choosePeopleTypeEnum::MarryResult,
             .onChosen = [](engine::Object, const Record& candidate) { sendBetrothalGift(candidate); }});
    }

    engine::Object label = ref("label");
};

const engine::Registration<Window> registration{"meireningWindowClass"};

} // namespace
} // namespace meireningWindowClass

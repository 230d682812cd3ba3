/*
 * Shows the strategist and the price, duration and effect of each strategy for a chosen city and
 * good, and starts the one the player picks. open() places the args in the window before it is
 * shown. Drawing and starting both go through campaignOf(), so the quote and the order are for the
 * same target. ConfirmPlayLastCelue() stands apart from the window and repeats the last strategy
 * from an alert.
 */
#include "firm/windows/strategy_window.h"

#include "core/rules/lookups.h"
#include "core/rules/notices.h"
#include "core/rules/people_data.h"
#include "core/services/alerts.h"
#include "core/services/window_stack.h"
#include "core/state/session.h"
#include "core/windows/portrait.h"
#include "core/windows/window.h"
#include "firm/rules/firm_data.h"
#include "firm/rules/strategies.h"
#include "firm/rules/techs.h"
#include "tasks/rules/tutorial.h"

#include <fmt/format.h>

using engine::Object;
using toolClass::returnShortMoney;

namespace FirmCelueWindowClass {
namespace {

// Ties a strategy to its block in the window and to its two effect texts. The texts are
// translation keys with placeholders that SetEffect() fills in.
struct Panel {
    CelueType type;
    std::string_view path;
    std::string_view effectOnOneGood;
    std::string_view effectOnAllGoods;
};

// onOpen() draws what is listed here, so a further strategy needs an entry as well as a button
// method. Xuanchuan uses just {Value}; the other two add {Rate}, and Zaoyao also {Value2} for the
// loss on failure.
constexpr Panel panels[]{
    {CelueType::Xuanchuan, "Main/XuanChuan", "效果：该商品的掌控额度增加{Value}文",
     "效果：该城市所有商品的掌控额度增加{Value}文"},
    {CelueType::JiageZhan, "Main/JiageZhan",
     "效果：{Rate}%的概率降低竞争对手该商品掌控额度{Value}文，同时竞争对手6个月内无法在该城市展开掌控",
     "效果：{Rate}%的概率降低竞争对手在该城市所有商品掌控额度{Value}文，同时竞争对手6个月内无法在该城市展开掌控"},
    {CelueType::Zaoyao, "Main/Zaoyao",
     "效果：{Rate}%的概率降低竞争对手该商品掌控额度{Value}文，同时竞争对手12个月内无法在该城市展开掌控。如果失败我方掌控额度降低{Value2}文",
     "效果：{Rate}%的概率降低竞争对手在该城市所有商品掌控额度{Value}文，同时竞争对手12个月内无法在该城市展开掌控。如果失败我方所有商品掌控额度降低{Value2}文"},
};

/// In brackets, the part that is owed to the strategist and the treasure bowl.
std::string stakeText(const CelueQuote& quote) {
    // A stake of 500 on a plain stake of 400 reads 500(+100). Without a surplus the brackets are
    // left out.
    const int surplus = quote.stake - quote.plainStake;
    return returnShortMoney(quote.stake) + (surplus > 0 ? "(+" + returnShortMoney(surplus) + ")" : "");
}

void SetCost(const CelueQuote& quote, Object obj) {
    setText(obj["Money/Text"], moneyText(quote.cost));
    setText(obj["Days/Text"], numberText(quote.days) + LanguageData::Day());
}

// The text follows the quoted campaign and not the window's args. All three values are supplied
// each time, though some texts use fewer.
void SetEffect(const Panel& panel, const CelueQuote& quote, Object obj) {
    setText(obj["Effect"],
            trans(quote.campaign.allGoods ? panel.effectOnAllGoods : panel.effectOnOneGood,
                  {{"Rate", quote.rate}, {"Value", stakeText(quote)}, {"Value2", returnShortMoney(quote.failLoss)}}));
}

// Handles the vacant post as well as the filled one, setting both visibility flags each time so
// that a redraw after an appointment or a dismissal leaves no trace of the former state.
void GeneraPeopleInfo(Object panel, const Record& strategist) {
    const bool vacant = strategist.empty();
    panel["profile"].setShown(!vacant);
    panel["profileCover"].setShown(vacant);
    if (vacant) {
        setTextTrans(panel["Name"], "无");
        setTextColor(panel["Name"], GetColor::TextBlack());
    } else {
        DisplayProfile::display(panel, strategist);
        setNameByGender(panel["Name"], GetPeopleData::Name(strategist), GetPeopleData::Gender(strategist),
                        GetPeopleData::Age(strategist), true);
    }
    // The vacancy test comes first, so an ability is never read from an empty record; "--" takes
    // its place in both lines.
    const auto figure = [&](Key<int> ability) { return vacant ? "--" : numberText(strategist.get(ability)); };
    setText(panel["Ablity"], fmt::format("{0}  {1}\n{2}  {3}", trans("智力"), figure(person::Zhili), trans("谋略"),
                                         figure(person::Moulue)));
}

/// The strategist, and the three strategies with their price and promise.
class Window : public engine::Component {
public:
    // Read when drawing and again at the click, so it has to be set before the window opens and
    // stay unchanged while it is up.
    CelueArgs args;

    void SelectCelueXuanchuan() { SelectCelueFunc(CelueType::Xuanchuan); }
    void SelectCelueJiagezhan() { SelectCelueFunc(CelueType::JiageZhan); }
    void SelectCelueZaoyao() { SelectCelueFunc(CelueType::Zaoyao); }

private:
    void SelectCelueFunc(CelueType type) {
        // doCelue() both checks and starts. On a refusal the reason is shown and the method
        // returns, so the window is not closed and no tutorial record is added.
        if (const Checked<CelueQuote> started = doCelue(campaignOf(type)); !started)
            return notices::refuse(started.refusal());
        backButtonClass::backButtonStatic();
        TutorialTaskClass::AddNewTutorialRecord(TutorialRecordEnum::Celue);
    }

    void onOpen() override {
        GeneraPeopleInfo(find("Left/Moushi"), GetFirmData::officer(choosePeopleTypeEnum::Moushi));
        showTarget(find("Left/Target"));
        for (const Panel& panel : panels) {
            // The figures are shown even where the cash falls short: the button then says why.
            const CelueQuote quote = quoteCelue(campaignOf(panel.type));
            SetCost(quote, find(panel.path));
            SetEffect(panel, quote, find(panel.path));
        }
    }

    // Built anew from args at each call, so no second copy of the target can fall out of step. The
    // values are given by position and must follow the field order of Campaign.
    [[nodiscard]] Campaign campaignOf(CelueType type) const {
        return {type, args.city, args.SelectGoodName, args.IsAllCelue};
    }

    void showTarget(Object panel) const {
        setTextTrans(panel["City"], args.city);
        // For a strategy on all goods the label and the icon both ignore SelectGoodName, which may
        // still hold a good.
        setText(panel["Good"], args.IsAllCelue ? trans("全部商品") : trans(args.SelectGoodName));
        setImage(panel["Icon"],
                 args.IsAllCelue ? engine::Sprite("Icon/cargo") : ReturnResource::returnGoodIcon(args.SelectGoodName));
    }
};

const engine::Registration<Window> registration{"FirmCelueWindowClass",
                                                {{"SelectCelueXuanchuan", &Window::SelectCelueXuanchuan},
                                                 {"SelectCelueJiagezhan", &Window::SelectCelueJiagezhan},
                                                 {"SelectCelueZaoyao", &Window::SelectCelueZaoyao}}};

} // namespace

void open(const CelueArgs& args, Object from) {
    if (from) {
        // The args go in before the window opens, because onOpen() reads them. The other branch
        // hands them to openWith() for the same purpose.
        windowManagerClass::FindWindowByName(windowName::FirmCelueWindow).get<Window>().args = args;
        return windowManagerClass::openNewWindow(from, windowName::FirmCelueWindow);
    }
    windowManagerClass::openWith<Window>(windowName::FirmCelueWindow, args);
}

} // namespace FirmCelueWindowClass

namespace alertWindowClass {

// Repeats the last strategy through replayLastCelue(), which takes no target from here, so the
// strategy window and its args play no part.
void ConfirmPlayLastCelue() {
    // A double click on the alert before must not pay for a prompt that then stays open.
    if (!session().notices.alertWindow.CanClose)
        return;
    if (const Checked<CelueQuote> started = replayLastCelue(); !started)
        notices::queueAlert(started.refusal().text);
    // Runs after a success and after a refusal alike. The refusal was queued and not shown at
    // once, since the offer is still on screen until this call.
    closeAlertWindow();
}

} // namespace alertWindowClass

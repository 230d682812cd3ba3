/*
 * Shows the player's branch in one city, with its manager, its figures, the rival firms and a row
 * for each good. onOpen() copies the city from the map state to the firm state, and the helpers
 * read it from there. Taking or releasing control goes through a question: ClickZhangkongButton()
 * stores the good and asks, ClickOKButton() acts, and closing the question redraws the window.
 * Strategy buttons pass through strategyRefused() before they open the strategy window.
 */
#include "core/rules/city_data.h"
#include "core/rules/header.h"
#include "core/state/records/person.h"
#include "core/state/session.h"
#include "core/windows/portrait.h"
#include "core/windows/window.h"
#include "engine/ui/box.h"
#include "engine/ui/kit.h"
#include "firm/rules/control.h"
#include "firm/rules/firm_data.h"
#include "firm/rules/firm_month.h"
#include "firm/rules/managers.h"
#include "firm/rules/rates.h"
#include "firm/rules/shares.h"
#include "firm/rules/strategies.h"
#include "firm/windows/appointments.h"
#include "firm/windows/strategy_window.h"
#include "people/windows/person_window.h"
#include "tasks/rules/tutorial.h"

#include <fmt/format.h>

using engine::Object;
using firmTool::firmsPerCity;
using toolClass::returnShortMoney;

namespace SelfFirmWindowClass_2_0 {
namespace {

/// A share up to this percentage has no room for its figure.
constexpr int narrowShare = 5;

// A reference to the game's own list, not a copy, so the sort in onOpen() lasts and holds for
// later calls.
RecordList& firmsHere() {
    return GetCityData::FirmsDataByName(session().firm.currentCityName);
}

const RecordList& goodsHere() {
    return GetCityData::GoodsDataByData(GetCityData::findCityData(session().firm.currentCityName));
}

Record playersEntry() {
    return GetFirmData::GetSelfFirmData(firmsHere());
}

std::string powerText() {
    const float power = firmTool::CityZhangkongli(session().firm.currentCityName);
    // The bonus is what this city has above the base: 120 against a base of 100 gives 20. It is
    // shown only if it is positive.
    const float bonus = power - firmTool::BaseZhangkongli();
    return returnShortMoney(power) + (bonus > 0 ? "(+" + returnShortMoney(bonus) + ")" : "") + LanguageData::Money() +
           "/" + trans("月");
}

std::string commissionRateText() {
    const float rate = firmTool::CityYongjinLv(session().firm.currentCityName);
    // The manager's part, not the rounding of the researched rate.
    const float bonus = firmTool::managersYongjinLv(session().firm.currentCityName);
    return bonus > 0 ? fmt::format("{0}(+{1})%", numberText(rate), numberText(bonus)) : numberText(rate) + "%";
}

std::string volumeText(int volume) {
    return returnShortMoney(volume) + LanguageData::blankTrans() + trans("两");
}

std::string holdingText(const Record& firm) {
    return fmt::format("{}({}%)", volumeText(GetFirmData::totalControl(firm)),
                       firmTool::ZhangkongRate(session().firm.currentCityName, GetFirmData::FirmName(firm)));
}

std::string controlQuestion(const std::string& good) {
    // ClickOKButton() makes the same test to choose between release and start. The two must agree,
    // or the player would confirm one thing and get the other.
    if (GetFirmData::hasStarted(playersEntry(), good))
        return trans("要解除该商品的掌控吗？重新掌控需要重新花费掌控成本");
    return trans("要花费{Value}文开始掌控{GoodName}吗？每月掌控成本为{Value2}文",
                 {{"Value", returnShortMoney(firmTool::controlStartCost(good))},
                  {"GoodName", trans(good)},
                  {"Value2", returnShortMoney(staticData::goodsBaseValue(good))}});
}

// Returns true if the strategy must not go ahead. A missing adviser and a running strategy are
// answered with an alert here, so the caller just returns.
bool strategyRefused() {
    if (refusedWhileBrowsing())
        return true;
    if (GetFirmData::GaoguanID(choosePeopleTypeEnum::Moushi) == 0)
        showAlert("没有谋士无法执行策略(在主菜单的商号界面进行任命)");
    else if (FirmCelueWindowClass::isStrategyRunning())
        showAlert("有正在执行的策略");
    else
        return false;
    return true;
}

void ClickCelueButton(const std::string& GoodName) {
    if (strategyRefused())
        return;
    // Stored in the session as well as passed on, because AllCelue() later takes its good from
    // there.
    session().firm.SelectGoodName = GoodName;
    FirmCelueWindowClass::open({.city = session().map.currentCityName, .SelectGoodName = GoodName});
}

/// Lays the firms' shares of one good end to end along its bar.
void showShareBars(Object track, const std::string& good) {
    const RecordList& firms = firmsHere();
    // The left edge of the next bar, as a fraction of the track. In a market of 1000, holdings of
    // 300 and 40 put the first bar from 0 to 0.30 and the second from 0.30 to 0.34, without a
    // figure on the second.
    float taken = 0;
    for (std::size_t slot = 0; slot < firmsPerCity; ++slot) {
        const Object bar = track[fmt::format("Scale{0}", slot + 1)];
        // The slot is checked first, as firms[slot] does not exist for an empty slot. A hidden bar
        // leaves the running edge where it is, so no gap appears.
        bar.setShown(slot < firms.size() && GetFirmData::ZhangkongData(firms[slot]).contains(good));
        if (!bar.shown())
            continue;
        // Both numbers become floats before the division; dividing whole numbers would cut a
        // partial share down to 0.
        const float share = static_cast<float>(GetFirmData::ZhangkongData(firms[slot]).at(good)) /
                            static_cast<float>(firmTool::marketVolume(good));
        bar.get<engine::Box>().setAnchorMin({taken, 0});
        taken += share;
        bar.get<engine::Box>().setAnchorMax({taken, 1});
        const int percent = toInt(share * 100);
        // Strictly greater: 5% stays without a figure and 6% gets one.
        bar["Text"].setShown(percent > narrowShare);
        setText(bar["Text"], fmt::format("{0}%", percent));
    }
}

/// The player's branch in one city: its manager, its figures, and the contest for each good.
class Window : public engine::Component {
public:
    void ClickOKButton() {
        if (GetFirmData::hasStarted(playersEntry(), ZhangkongGood)) {
            // The change comes before closeQuestion(), because going back redraws the window and
            // has to find the new state.
            firmTool::releaseControl(playersEntry(), ZhangkongGood);
            // Having exactly the starting cost is enough. With less, nothing happens and the
            // question stays open.
            closeQuestion();
        } else if (game().money >= static_cast<float>(firmTool::controlStartCost(ZhangkongGood))) {
            firmTool::startControl(playersEntry(), ZhangkongGood);
            closeQuestion();
            TutorialTaskClass::AddNewTutorialRecord(TutorialRecordEnum::Zhangkong);
        }
    }

    void AllCelue() {
        if (strategyRefused())
            return;
        // Compares counts: with 4 of the city's 6 goods under control, the strategy for all of
        // them is refused.
        if (GetFirmData::StartZhangkong(playersEntry()).size() != goodsHere().size())
            return showAlert("掌控所有商品才可以启用全体策略");
        FirmCelueWindowClass::open({.city = session().map.currentCityName,
                                    .IsAllCelue = true,
                                    .SelectGoodName = session().firm.SelectGoodName},
                                   object());
    }

    void clickZhangGui() {
        if (refusedWhileBrowsing())
            return;
        // A vacant post leads straight to the picker, a filled one to the manager's details.
        const Record manager = GetFirmData::branchManager(session().firm.currentCityName);
        manager.empty() ? ChangeButton() : peopleDetailWindowClass::showPerson(manager);
    }

    void ChangeButton() {
        if (!refusedWhileBrowsing())
            firmTool::pickPersonFor(choosePeopleTypeEnum::chooseFirmZhangGui, object());
    }

private:
    void onOpen() override {
        // Has to come first: firmsHere(), goodsHere() and the figures below all look up the city
        // through the firm state.
        session().firm.currentCityName = session().map.currentCityName;
        // Puts the firms in the order of their Index before anything is drawn. Bars, lines and
        // legends are matched by slot number alone, so they must all see the same order.
        std::ranges::stable_sort(firmsHere(), {}, [](const Record& firm) { return firm.get(cityFirm::Index); });
        showManager(find("Left/Main/Zhanggui"));
        showFigures(find("Left/Main"));
        showFirms();
        rebuildList(Content, ReturnResource::returnPrefeb("line/ZhangkongLine"), goodsHere(),
                    [this](Object row, const Record& good) { showGood(row, GetGoodData::GoodName(good)); });
        TutorialTaskClass::AddNewTutorialRecord(TutorialRecordEnum::SetupFirm);
    }

    static void showManager(Object block) {
        const Record manager = GetFirmData::branchManager(session().firm.currentCityName);
        block["profile"].setShown(!manager.empty());
        block["profileCover"].setShown(manager.empty());
        if (!manager.empty()) {
            DisplayProfile::display(block, manager);
            // The record is captured by value, since the click comes after this function has
            // ended.
            onClick(block["profile"], [manager] { peopleDetailWindowClass::showPerson(manager); });
        }
        const Object info = block["ZhangguiInfo"];
        setText(info["Name/Value"],
                manager.empty() ? trans("无") : FindClass::returnPeopleNameWithID(manager.get(person::ID)));
        // The key's name is also the name of the child object that shows it, so the two have to be
        // renamed together. With a vacant post the values are read from the empty record.
        for (const Key<int> ability : {person::Zhili, person::Shangxue, person::Suanshu})
            setText(info[ability.name]["Value"], manager.get(ability));
    }

    static void showFigures(Object panel) {
        setText(panel["FirmName"], firmTool::branchName(session().firm.currentCityName));
        setText(panel["Zhangkongli/Value"], powerText());
        setText(panel["Yongjinlv/Value"], commissionRateText());
        setText(panel["YueYongjin/Value"], moneyText(firmTool::MonthIncome(session().firm.currentCityName)));
        setText(panel["YueChengben/Value"], moneyText(firmTool::MonthCost(session().firm.currentCityName)));
    }

    void showFirms() {
        setText(find("Left2/Main/TotalScale/Value"),
                returnShortMoney(CalTotalMarketScale(session().firm.currentCityName)));
        const RecordList& firms = firmsHere();
        // Runs over the fixed number of slots, not over the firms present, so that an unused line
        // gets dashes and its legend is hidden.
        for (std::size_t slot = 0; slot < firmsPerCity; ++slot) {
            const bool present = slot < firms.size();
            const std::string name = present ? firmTool::FirmNameTrans(GetFirmData::FirmName(firms[slot])) : "-----";
            const Object line = find(fmt::format("Left2/Main/Firm{0}", slot + 1));
            setText(line["Key"], name);
            setText(line["Value"], present ? holdingText(firms[slot]) : "--");
            const Object legend = find(fmt::format("Right/Main/TotalFirm/Firm{0}", slot + 1));
            legend.setShown(present);
            setText(legend["Image/Text"], name);
        }
    }

    void showGood(Object row, const std::string& good) {
        // Drawn before the test for the lock, so a locked good still shows how the firms share its
        // market.
        showShareBars(row["ScaleBg"], good);
        // A contribution equal to the need already unlocks the good.
        if (GetCityData::GongxianByName(session().firm.currentCityName) < staticData::goodsNeedGongXianOrZero(good))
            return showLocked(row);
        setImage(row["Icon/Image"], ReturnResource::returnGoodIcon(good));
        setText(row["Info/Text"], fmt::format("{}{}({} {})", bold(trans(good)), LanguageData::blankTrans(),
                                              trans("总规模"), volumeText(firmTool::marketVolume(good))));

        // Read once for the whole row and captured by the strategy button below. It stays right
        // because a change of control ends in a redraw.
        const bool started = GetFirmData::hasStarted(playersEntry(), good);
        row["Info/CostText"].setShown(started);
        setText(row["Info/CostText"], fmt::format("{} {}/{}", trans("掌控成本"),
                                                  returnShortMoney(staticData::goodsBaseValue(good)), trans("月")));
        const Object control = row["Button/Zhangkong"];
        engine::restyle(control, started ? "secondary" : "azure");
        setTextTrans(control["Text"], started ? "掌控中" : "掌控");
        onClick(control, [this, good] { ClickZhangkongButton(good); });
        // The button can be clicked even without control, and then explains why no strategy can be
        // used.
        onClick(row["Button/Celue"],
                [good, started] { started ? ClickCelueButton(good) : showAlert("掌控中的商品才可以使用策略"); });
    }

    static void showLocked(Object row) {
        engine::markRow(row, engine::RowLook::locked);
        setImage(row["Icon/Image"], ReturnResource::returnLockIcon());
        setText(row["Info/Text"], bold(trans("未解锁，贡献度不足")));
        // Hides the parent of both buttons, so a locked good offers neither control nor a
        // strategy.
        row["Button"].hide();
    }

    void ClickZhangkongButton(const std::string& GoodName) {
        if (refusedWhileBrowsing())
            return;
        // Remembered because ClickOKButton() gets no argument. It must be set before the question
        // is shown.
        ZhangkongGood = GoodName;
        setText(question["mainText"], controlQuestion(GoodName));
        // Puts the question on the list of open windows, so that the back step in closeQuestion()
        // closes the question and not the whole branch window.
        backButtonClass::AddWindowList(question);
        question.show();
    }

    /// Back also draws this window anew.
    static void closeQuestion() {
        backButtonClass::backButtonStatic();
        UIClass::RefreshUITopRight();
    }

    Object Content = ref("Content");
    Object question = ref("question");
    /// The good that the question is about.
    std::string ZhangkongGood;
};

// Ties handler names, given as strings, to the public methods; a renamed method keeps its handler
// name unless the string is changed too.
const engine::Registration<Window> registration{"SelfFirmWindowClass_2_0",
                                                {{"ClickOKButton", &Window::ClickOKButton},
                                                 {"AllCelue", &Window::AllCelue},
                                                 {"clickZhangGui", &Window::clickZhangGui},
                                                 {"ChangeButton", &Window::ChangeButton}}};

} // namespace
} // namespace SelfFirmWindowClass_2_0

#include "firm/windows/strategy_window.h"

#include "core/rules/lookups.h"
#include "core/rules/people_data.h"
#include "core/services/portrait.h"
#include "core/state/session.h"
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

struct Panel {
    CelueType type;
    std::string_view path;
    std::string_view effectOnOneGood;
    std::string_view effectOnAllGoods;
};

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

Campaign campaignOf(CelueType type) {
    return {type, session().map.currentCityName, SelectGoodName, IsAllCelue};
}

/// In brackets, the part that is owed to the strategist and the treasure bowl. Publicity promises only what the market
/// leaves free today, which is what it is charged for.
std::string stakeText(CelueType type) {
    float stake = controlAtStake(type);
    float plain = plainControlAtStake(type);
    if (type == CelueType::Xuanchuan) {
        const Campaign publicity = campaignOf(type);
        stake = static_cast<float>(publicityGain(publicity, toInt(stake)));
        plain = static_cast<float>(publicityGain(publicity, toInt(plain)));
    }
    const float surplus = stake - plain;
    return returnShortMoney(stake) + (surplus > 0 ? "(+" + returnShortMoney(surplus) + ")" : "");
}

void SetCost(CelueType Type, Object obj) {
    setText(obj["Money/Text"], moneyText(CelueCost(campaignOf(Type))));
    setText(obj["Days/Text"], numberText(ReturnCelueDay(Type)) + LanguageData::Day());
}

void SetEffect(const Panel& panel, Object obj) {
    setText(obj["Effect"], trans(IsAllCelue ? panel.effectOnAllGoods : panel.effectOnOneGood,
                                 {{"Rate", toInt(successRate(panel.type))},
                                  {"Value", stakeText(panel.type)},
                                  {"Value2", returnShortMoney(GetFirmTech::ZaoyaoFailEffect())}}));
}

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
    const auto figure = [&](Key<int> ability) { return vacant ? "--" : numberText(strategist.get(ability)); };
    setText(panel["Ablity"], fmt::format("{0}  {1}\n{2}  {3}", trans("智力"), figure(person::Zhili), trans("谋略"),
                                         figure(person::Moulue)));
}

void SelectCelueFunc(CelueType type) {
    if (const Launch refused = launch(campaignOf(type)); refused != Launch::started) {
        refuse(refused);
        return alertWindowClass::openAlertWindow();
    }
    backButtonClass::backButtonStatic();
    TutorialTaskClass::AddNewTutorialRecord(TutorialRecordEnum::Celue);
}

/// The strategist, and the three strategies with their price and promise.
class Window : public engine::Component {
    void onOpen() override {
        GeneraPeopleInfo(find("Left/Moushi"), GetFirmData::officer(choosePeopleTypeEnum::Moushi));
        showTarget(find("Left/Target"));
        for (const Panel& panel : panels) {
            SetCost(panel.type, find(panel.path));
            SetEffect(panel, find(panel.path));
        }
    }

    static void showTarget(Object panel) {
        setTextTrans(panel["City"], session().map.currentCityName);
        setText(panel["Good"], IsAllCelue ? trans("全部商品") : trans(SelectGoodName));
        setImage(panel["Icon"],
                 IsAllCelue ? engine::Sprite("Icon/cargo") : ReturnResource::returnGoodIcon(SelectGoodName));
    }
};

const engine::Registration<Window> registration{
    "FirmCelueWindowClass",
    {{"SelectCelueXuanchuan", +[] { SelectCelueFunc(CelueType::Xuanchuan); }},
     {"SelectCelueJiagezhan", +[] { SelectCelueFunc(CelueType::JiageZhan); }},
     {"SelectCelueZaoyao", +[] { SelectCelueFunc(CelueType::Zaoyao); }}}};

} // namespace
} // namespace FirmCelueWindowClass

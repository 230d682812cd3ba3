/*
 * Gathers the caravan's crew and its figures into one window. Opening it fills a card for the
 * leader and for each post in crewPosts, then writes four groups of figures by way of show, which
 * holds the path they have in common. The figures come from the rules and the game state and are
 * formatted here. A click on a crew card opens the picker for that post, while the leader's card
 * answers with an alert.
 */
#include "core/rules/ledger.h"
#include "core/rules/lookups.h"
#include "core/rules/static_data.h"
#include "core/state/numbers.h"
#include "core/windows/window.h"
#include "family/rules/wage_bill.h"
#include "market/rules/cargo.h"
#include "people/rules/picker_modes.h"
#include "people/rules/posts.h"
#include "people/rules/team_posts.h"
#include "people/windows/caravan_status.h"
#include "people/windows/person_card.h"
#include "people/windows/picker.h"
#include "tasks/rules/tutorial.h"
#include "travel/rules/move_speed.h"
#include "travel/rules/robbery.h"
#include "travel/rules/team_props.h"
#include "travel/rules/vehicles.h"

#include <fmt/format.h>

namespace TeamWindowClass_2_0 {
namespace {

using namespace TeamPositionClass;
using namespace ZaijuWindowClass;
using enum choosePeopleTypeEnum;

std::string percent(float value) {
    return numberText(value) + "%";
}

std::string roundedPercent(float value) {
    return percent(MathClass::FloatPointNums(value, 2));
}

/// Who travels with the caravan, and what that comes to.
class Window : public engine::Component {
public:
    void openZaijuWindow() { windowManagerClass::openNewWindow(object(), windowName::ZaijuWindow); }
    void OpenPropWindow() { windowManagerClass::openNewWindow(object(), windowName::TeamPropWindow); }

private:
    void onOpen() override {
        DisplayPeople(Leader, dataToolClass::returnBossData());
        // A holder of 0 means that the post is vacant. The card is then drawn from an empty record
        // and still gets its click handler, so that somebody can be appointed.
        for (const choosePeopleTypeEnum post : crewPosts)
            DisplayPeople(post, holderOf(post) == 0 ? Record() : FindClass::FindPeopleWithID(holderOf(post)));
        showAbilities();
        showLoad();
        showRisk();
        showRecords();
        showCaravanStatus(find("page0/statuBg/Text"));
        find("page0/ButtonList/PropButton/Gantanhao").setShown(TeamPropWindowClass::CanGetNewTeamProp());
        TutorialTaskClass::AddNewTutorialRecord(TutorialRecordEnum::CheckTeam);
    }

    // The slot is looked up by the enum's name, so the children of page0/people must be named
    // exactly like the posts; renaming one without the other breaks the lookup.
    void DisplayPeople(choosePeopleTypeEnum positon, const Record& peopleData) {
        const engine::Object slot = find(fmt::format("page0/people/{0}", enumName(positon)));
        // The head serves the caravan with the same abilities as a deputy.
        const auto& abilities = pickerMode(positon == Leader ? Fulingdui1 : positon).columns;
        // The card shows the first two columns of the picker's mode for this post, so card and
        // picker judge a person by the same abilities. A mode used here needs at least two
        // columns.
        showPersonCard(slot, peopleData, abilities[0], abilities[1]);
        // The post is captured by copy, as the parameter is gone by the time of the click.
        onClick(slot["ButtonCover"], [this, positon] {
            if (positon == Leader)
                return showAlert("主领队必须由家主担任");
            choosePeopleWindowClass::open(object(), {.choosePeopleType = positon});
        });
    }

    // `figure` is a path below the list: "baseInfo/pilao" writes to
    // page0/teamInfo/infoList/baseInfo/pilao/value/Text.
    void show(std::string_view figure, std::string_view text) const {
        setText(find("page0/teamInfo/infoList")[figure]["value/Text"], text);
    }

    void showAbilities() const {
        show("baseInfo/ZaizongBonus", percent(CalLoadBonus()));
        show("baseInfo/kanjiali", percent(ReturnYijiaLi()));
        show("baseInfo/pilao", fmt::format("{0}/{1}", toInt(game().PilaoValueFloat), game().PilaoMax));
        // The effect is a fraction here, so 0.125 is shown as 12.5%.
        show("baseInfo/ChushiEffect", roundedPercent(ChushiEffect() * 100));
        show("baseInfo/moveSpeed", numberText(MoveSpeedClass::returnMoveSpeed()));
        show("baseInfo/XiangdaoEffect", roundedPercent(XiangdaoEffect()));
    }

    void showLoad() const {
        show("loadInfo/ZaijuNum", fmt::format("{0}/{1}", calOwnZaijuNum(), calZaijuMax()));
        show("loadInfo/maxLoad", numberText(calLoadMax()));
        show("loadInfo/nowLoad", numberText(goodMenuWindowClass::calTotalGoodLoad()));
        show("loadInfo/xiuli", numberText(returnZaijuSpeeNeedXiuli()));
        show("loadInfo/GongjiangEffect", roundedPercent(GongjiangEffect() * 100));
    }

    void showRisk() const {
        const float threat = robberClass::calJiefeiFocus();
        const float guard = ReturnHuweiLi();
        show("goodInfo/goodValue", moneyText(goodMenuWindowClass::calTotalGoodValue()));
        show("goodInfo/jiefeiFocu", numberText(threat));
        // A guard equal to the threat counts as enough: 50 against 50 is green, 49 against 50 is
        // red.
        show("goodInfo/huweiValue", colored(numberText(guard), threat <= guard ? "#289D50" : "#951B1B"));
    }

    void showRecords() const {
        // The conversion to a whole number comes after the multiplication, so parts of a map unit
        // still count. At 4 km a unit, 10.25 units give 41 km, where converting the distance first
        // would give 40.
        const int kilometres = toInt(game().MoveMapDistance * staticData::OneMapDistanceKM);
        show("otherInfo/gongqian", numberText(GlobalStuffClass::CalTotalStuffCost()) + LanguageData::Money());
        show("otherInfo/licheng", toolClass::returnShortMoney(kilometres) + LanguageData::blankTrans() + trans("公里"));
        show("otherInfo/HistorySell", moneyText(toInt(game().MaxOnceSell)));
    }
};

const engine::Registration<Window> registration{
    "TeamWindowClass_2_0",
    {{"openZaijuWindow", &Window::openZaijuWindow}, {"OpenPropWindow", &Window::OpenPropWindow}}};

} // namespace
} // namespace TeamWindowClass_2_0

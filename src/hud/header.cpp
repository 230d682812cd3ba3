/*
 * Redraws the header of the HUD from the game's state, one group of labels at a time. Flags in the
 * session's front.header say which groups are stale; showMarked() clears each raised flag and runs
 * the refresh that belongs to it. The refreshes write to two cards, one for the desktop and one
 * for the phone, and to the labels they share. The cash label registered here stands apart from
 * the flags and fills itself at scene start.
 */
#include "clock/rules/monthly_balance.h"
#include "core/rules/calendar.h"
#include "core/rules/caravan_data.h"
#include "core/rules/lookups.h"
#include "core/rules/people_data.h"
#include "core/rules/vehicle_values.h"
#include "core/state/session.h"
#include "core/windows/portrait.h"
#include "core/windows/window.h"
#include "hud/hud.h"
#include "hud/hud_root.h"
#include "people/rules/team_posts.h"
#include "people/windows/title_badge.h"
#include "travel/map/caravan_marker.h"
#include "travel/rules/robbery.h"
#include "travel/rules/vehicles.h"

#include <fmt/format.h>

using engine::Object;

namespace hud {
namespace {

Object desktopCard(Object hud) {
    return hud["headerLeft"];
}

// This card is a sibling of the HUD's root, not a child, hence the step up to the parent.
Object phoneCard(Object hud) {
    return hud.parent()["headerBottom"];
}

/// Both are kept up to date; the platform decides which one shows.
std::vector<Object> headCards(Object hud) {
    // Without a HUD the list is empty, so loops over the cards do nothing.
    return hud ? std::vector{desktopCard(hud), phoneCard(hud)} : std::vector<Object>{};
}

void showNoFounder(Object card) {
    setText(card["nameBg/left"], "---");
    setText(card["nameBg/right"], "--");
    setText(card["PilaoBg/right"], "--");
}

// The labels show whole numbers, but the colour is decided on the unrounded values: 85 of 100
// gives 0.85 and turns red, while exactly 80 of 100 stays black.
void showHead(Object card) {
    constexpr float worryingFatigue = 0.8f;
    const Record head = FindClass::FindPeopleWithID(game().bossID);
    const float fatigue = game().PilaoValueFloat;
    const float limit = playerMoveClass::GetPilaoMax();
    setText(card["nameBg/left"], head.empty() ? game().bossName : GetPeopleData::Name(head));
    setText(card["nameBg/right"], fmt::format("{0} {1}", GetPeopleData::Age(head), trans("岁(UI)")));
    setText(card["PilaoBg/right"], fmt::format("{0}/{1}", toInt(fatigue), toInt(limit)));
    setTextColor(card["PilaoBg/right"],
                 fatigue / limit > worryingFatigue ? ColorClass::DeepRed : ColorClass::TextBlack);
    // The portrait is drawn only on the card that is showing; the texts above go to either card.
    if (card.shown())
        DisplayProfile::display(card, head);
}

// "moving" is a marker kept in the city's field while under way, so it gets a caption of its own;
// other values are translated as they stand.
std::string placeName() {
    if (!game().initName)
        return trans("homeless");
    return trans(game().playerInCity == "moving" ? "移动中" : game().playerInCity);
}

// Callers pass a strict comparison, so a value that just equals its limit stays green.
void showAgainstLimit(Object label, std::string_view text, bool overLimit) {
    setText(label, text);
    setTextColor(label, overLimit ? ColorClass::DeepRed : ColorClass::HealthyGreen);
}

void showThreat(Object hud) {
    const float threat = robberClass::calJiefeiFocus();
    const float guard = TeamPositionClass::ReturnHuweiLi();
    showAgainstLimit(hud["headerRight/JiefeiText"], fmt::format("{0}/{1}", numberText(threat), numberText(guard)),
                     threat > guard);
}

// The worst vehicle condition stands in brackets, and the marker for having no vehicle reads as
// 100. A load of 120 on a capacity of 100 with a worst condition of 80 gives "120/100(80)" in red.
void showLoad(Object hud) {
    const int load = goodMenuWindowClass::calTotalGoodLoad();
    const int capacity = ZaijuWindowClass::calLoadMax();
    const int worst = ZaijuWindowClass::returnZaijuStatuMin();
    showAgainstLimit(
        hud["headerRight/LoadText"],
        fmt::format("{0}/{1}({2})", load, capacity, worst == ZaijuWindowClass::noVehicleCondition ? 100 : worst),
        load > capacity);
}

void openTitleWindow() {
    if (session().map.touchMode == TouchMode::map)
        windowManagerClass::onlyOpenNewWindow("titleWindow");
}

/// Shows the cash as it was when the label first appeared.
class MoneyLabel : public engine::Component {
    void onSceneStart() override { setText(object(), toolClass::returnShortMoney(game().money)); }
};

const engine::Registration<MoneyLabel> moneyLabel{"moneyTextClass"};
const engine::GlobalHandlers handlers{{"headerBottomClass::openTitleWindow", openTitleWindow}};

void refreshFigures(Object hud) {
    setText(hud["headerRight/YanxueText"], game().YanxueDian);
    showThreat(hud);
    showLoad(hud);
    setText(hud["headerRight/MoneyText"],
            fmt::format("{}({}/{})", moneyText(game().money),
                        toolClass::returnShortMoney(dailyCostClass::forecast().totalBalance), trans("月(缩写)")));
}

void refreshHeadName(Object hud) {
    constexpr engine::Color sickly = engine::Color::hex(0xAD7BE2);
    constexpr engine::Color well = engine::Color::hex(0x333333);
    const Record head = FindClass::FindPeopleWithID(game().bossID);
    // With no record for the head, the labels keep the colours they had.
    if (head.empty())
        return;
    for (const Object card : headCards(hud))
        for (const char* label : {"nameBg/left", "nameBg/right"})
            setTextColor(card[label], GetPeopleData::Healthy(head) < 100 ? sickly : well);
}

// The total is not summed from the lines below but asked for separately, so a new kind of asset
// needs its own line here as well.
void refreshAssets(Object hud) {
    const std::string total = moneyText(moneyClass::returnTotalAsset());
    for (const Object card : headCards(hud)) {
        const Object panel = card["assetBg/assetPanel"];
        setText(card["assetBg/right"], total);
        setText(panel["totalAsset"], total);
        // Cash loses its fraction before the savings are added: 1234.7 in hand and 500 saved show
        // as 1734. Doubles hold whole numbers exactly up to 2^53.
        setText(panel["moneyAsset"], moneyText(toInt64(static_cast<double>(std::trunc(game().money)) +
                                                       static_cast<double>(game().qianzhuangSave))));
        setText(panel["goodAsset"], moneyText(game().goodAsset));
        setText(panel["houseAsset"], moneyText(game().houseAsset));
        setText(panel["firmAsset"], moneyText(game().firmAsset));
        setText(panel["ZaijuAsset"], moneyText(YizhanSubWindowClass::AllZaijuValueAsset()));
    }
}

// The date's flag also brings the place and the head's name, age, fatigue and portrait up to date.
// The desktop has separate labels for date and place; the phone joins them in one, as
// "date(place)".
void refreshDate(Object hud) {
    const std::string date = dateTextClass::returnYMDDate(game().date, dateMode::YMD);
    const std::string place = placeName();
    setText(hud["date/DateText"], date);
    setText(desktopCard(hud)["stateBg/text"], place);
    toolClass::changeText(phoneCard(hud), "DateText", date + "(" + place + ")");
    for (const Object card : headCards(hud)) {
        card["profileCover"].setShown(!game().initName);
        game().initName ? showHead(card) : showNoFounder(card);
    }
}

void refreshTitleBadge(Object hud) {
    for (const Object card : headCards(hud))
        titleWindowClass::showTitle(card["titleBrand"], game().title);
    playerMoveClass::checkPeopleInitAnim();
}

} // namespace

void showMarked() {
    // Bound by reference, so that clearing a name below clears the flag in the session.
    auto& [figures, headName, assets, date, titleBadge] = session().front.header;
    if (!(figures || headName || assets || date || titleBadge))
        return;
    const Object hud = PCUIClass::ThisObj();
    // Outside the game scene the marks wait for the HUD.
    if (!hud)
        return;
    // Each flag is cleared before its refresh runs, so one raised again by that refresh survives
    // until the next call.
    if (std::exchange(titleBadge, false))
        refreshTitleBadge(hud);
    if (std::exchange(headName, false))
        refreshHeadName(hud);
    if (std::exchange(figures, false))
        refreshFigures(hud);
    if (std::exchange(assets, false))
        refreshAssets(hud);
    if (std::exchange(date, false))
        refreshDate(hud);
}

} // namespace hud

#include "people/rules/crew.h"

#include "core/rules/header.h"
#include "core/rules/lookups.h"
#include "core/rules/notices.h"
#include "core/rules/static_data.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "core/state/session.h"

#include <algorithm>
#include <array>

const CrewKind& crewKind(staffType kind) {
    static constexpr std::array<CrewKind, 5> kinds{{
        {&GameData::staffNow, &GameData::staffMax, staticData::staffCost},
        {&GameData::carNow, &GameData::carMax, staticData::carCost},
        {&GameData::soldierNow, &GameData::soldierMax, staticData::soldierCost},
        {&GameData::doctorNow, &GameData::doctorMax, staticData::doctorCost},
        {&GameData::cookNow, &GameData::cookMax, staticData::cookCost},
    }};
    return kinds.at(static_cast<std::size_t>(kind));
}

namespace {

int sumOverLeaders(Key<int> ability) {
    int sum = dataToolClass::returnBossData().get(ability);
    for (const int deputy : {game().subLeaderID1, game().subLeaderID2})
        if (deputy != 0)
            sum += FindClass::FindPeopleWithID(deputy).get(ability);
    return sum;
}

void capByHands(staffType kind, int handsForOne) {
    const CrewKind& crew = crewKind(kind);
    game().*crew.cap = game().staffNow / handsForOne;
    game().*crew.count = std::min(game().*crew.count, game().*crew.cap);
}

void capOtherKinds() {
    capByHands(staffType::car, 1);
    capByHands(staffType::soldier, staticData::huojiToHuwei);
    capByHands(staffType::doctor, staticData::huojiToDoc);
    capByHands(staffType::cook, staticData::huojiToCook);
}

void leadOnToFirstTrade() {
    notices::queueSpeech({"就是这样，这样我们就拥有了<color=#986A4F>初始的20个载货量</color>",
                          "随着领队们的<color=#986A4F>管理越高</color>，我们的载货量以后也会更高",
                          "现在让我们<color=#986A4F>尝试进行第一次交易</color>"});
    session().notices.peopleWindow.afterPeopleSay = AfterDialogue::pointAtBuyAll;
    session().events.emplace_back(event::FirstCrewHired{});
}

} // namespace

namespace peopleChangeWindowClass {

void CalTeamFunc() {
    constexpr float baseBargaining = 9;
    GameData& state = game();
    state.teamGuanLi = sumOverLeaders(person::guanli);
    state.teamKoucai = sumOverLeaders(person::koucai);
    state.teamMeili = sumOverLeaders(person::meili);
    state.teamTige = sumOverLeaders(person::Tige);

    const int headManagement = dataToolClass::returnBossData().get(person::guanli);
    state.staffMax = headManagement / staticData::lingduiGuanAddHuoji +
                     (state.teamGuanLi - headManagement) / staticData::fulingduiGuanAddHuoji;
    state.kanjiali = static_cast<float>(state.teamKoucai) / 10 + baseBargaining;
    state.moveAdd = static_cast<float>(state.teamTige) / 10;

    dailyCostClass::recountMonthlyBalance();
    state.loadMax = state.carNow * staticData::perCarLoad;
    session().events.emplace_back(event::CrewChanged{});
}

void calOtherStaffNum() {
    capOtherKinds();
    CalTeamFunc();
}

} // namespace peopleChangeWindowClass

void teamWindowClass::maxTeamFunc() {
    game().staffNow = game().staffMax;
    capOtherKinds();
    game().carNow = game().carMax;
    peopleChangeWindowClass::CalTeamFunc();
    if (game().openTutorial && !std::exchange(game().firstTeamPeopleChange, true))
        leadOnToFirstTrade();
}

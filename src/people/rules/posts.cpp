/*
 * Keeps a person's "state" and the record of who holds each post in step, and turns both into
 * text. Reading goes through holderOf, which finds the ID wherever a post keeps it, and through
 * stateText. Writing goes through putPeopleToNewState, which checks the person, sets their
 * "state", adds to their story and only then records the holder. A branch manager depends on the
 * city: an appointment takes it from the session, while changeZhangGui is given it and derives the
 * branch's rates from the manager's abilities.
 */
#include "people/rules/posts.h"

#include "core/rules/chronicle.h"
#include "core/rules/header.h"
#include "core/rules/lookups.h"
#include "core/rules/post_holders.h"
#include "core/rules/static_data.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/records/branch.h"
#include "core/state/records/person.h"
#include "core/state/session.h"
#include "people/rules/crew.h"
#include "people/rules/firm_offices.h"

using FindClass::FindPeopleWithID;
using LanguageData::blankTrans;

namespace {

std::string managerTitle(std::string_view cityName) {
    return trans(cityName) + blankTrans() + trans("zhanggui");
}

// For "zhanggui" the city is read from the session at the moment of the call, so the session must
// already point at the branch concerned.
std::string appointmentStory(std::string_view state) {
    if (state == "free")
        return trans("卸任岗位，赋闲中");
    return trans("被任命为") + blankTrans() +
           (state == "zhanggui" ? managerTitle(session().firm.currentCityName) : trans(state));
}

} // namespace

int holderOf(choosePeopleTypeEnum post) {
    using enum choosePeopleTypeEnum;
    switch (post) {
    case chooseFirmZhangGui:
        return FindClass::returnZhangguiIDFromCity(session().firm.currentCityName);
    case Leader:
        return game().bossID;
    case Fulingdui1:
        return game().subLeaderID1;
    case Fulingdui2:
        return game().subLeaderID2;
    case Huwei:
        return game().HuweiID;
    case Xiangdao:
        return game().XiangdaoID;
    case Kuaiji:
        return game().KuaijiID;
    case Chushi:
        return game().ChushiID;
    case Gongjiang:
        return game().GongjiangID;
    case chooseJiaoyiZongguan:
        return game().jiaoyiZongguanID;
    case chooseZhangFangZongguan:
        return game().zhangfangZongguanID;
    case chooseShangyuZongguan:
        return game().shangyuZongguanID;
    // These four share one lookup in the firm's data, keyed by the mode itself, instead of a field
    // each.
    case DaZhanggui:
    case Moushi:
    case Xueshi:
    case Shizhe:
        return GetFirmData::GaoguanID(post);
    default:
        return 0;
    }
}

std::string stateText(const Record& someone) {
    const std::string& state = someone.get(person::state);
    // The city is found from the person's own ID and not from the session, so the manager of
    // another branch is still named after the right city.
    if (state == "zhanggui")
        return managerTitle(FindClass::returnCityNameByZhangguiID(someone.get(person::ID), ""));
    return trans(state);
}

bool canTakePost(const Record& someone) {
    return someone.get(person::healthy) >= 1 && !someone.get(person::dead);
}

void changePeopleClass::putPeopleToNewState(int peopleID, std::string_view state) {
    const std::string post(state); // The caller's text may be the very "state" that is overwritten.
    if (peopleID != 0) {
        const Record appointee = FindPeopleWithID(peopleID);
        // Leaving here skips the recording below as well, so neither the person nor the post is
        // touched.
        if (!canTakePost(appointee))
            return;
        appointee.set(person::state, post);
        peopleToolClass::addStory(appointee, appointmentStory(post));
    }
    // ID 0 arrives here directly: vacating a post writes no "state" and no story.
    recordHolder(post, peopleID);
    UIClass::RefreshUITopRight();
}

void changePeopleClass::changePeopleStringData(int peopleID, std::string_view keyName, std::string_view value) {
    FindPeopleWithID(peopleID).set(Key<std::string>{keyName}, std::string(value));
}

std::string dataToolClass::DisplayPositonText(int peopleID) {
    const Record someone = FindPeopleWithID(peopleID);
    const std::string& state = someone.get(person::state);
    return state == "leader" || state == "free" || state == "retire" ? "" : stateText(someone);
}

void changeLeaderClass::changeSubLeader(int leaderIndex, int peopleID) {
    // 0 is let through to vacate the place. An unknown ID leaves the old deputy, though the totals
    // are still recomputed.
    if (peopleID == 0 || !FindPeopleWithID(peopleID).empty())
        (leaderIndex == 1 ? game().subLeaderID1 : game().subLeaderID2) = peopleID;
    calTeamTotalAblity();
}

void changeLeaderClass::calTeamTotalAblity() {
    peopleChangeWindowClass::CalTeamFunc();
}

void changeZhangGuiClass::changeZhangGui(std::string_view cityName, int zhangGuiID) {
    const Record manager = FindPeopleWithID(zhangGuiID);
    manager.set(person::location, std::string(cityName)).set(person::state, "zhanggui");

    // Eloquence and management count a tenth, charm a hundredth: abilities of 50, 40 and 60 give
    // 5, 4 and 0.6.
    const float eloquence = static_cast<float>(manager.get(person::koucai)) / 10;
    const float management = static_cast<float>(manager.get(person::guanli)) / 10;
    const float charm = static_cast<float>(manager.get(person::Meili)) / 100;
    // The three rates start from their initial constants, not from the branch's present values, so
    // a second call or a new manager replaces the earlier bonus instead of adding to it.
    dataToolClass::findSelfFirmData(cityName)
        .set(branch::zhangguiID, zhangGuiID)
        .set(branch::koucaiAdd, eloquence)
        .set(branch::guanliAdd, management)
        .set(branch::meiliAdd, charm)
        .set(branch::moneyRate, staticData::moneyRateInit + eloquence)
        .set(branch::growSpeed, staticData::growSpeedInit + management)
        .set(branch::fameAdd, staticData::fameAddInit + charm);
}

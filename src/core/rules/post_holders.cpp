/*
 * Keeps the game's record of who holds which post. `recordHolder` maps a state name to the field,
 * branch or office that stores the ID, and `removeJob` uses it with 0 to clear a post before
 * changing the person's own state.
 */
#include "core/rules/post_holders.h"

#include "core/rules/header.h"
#include "core/rules/lookups.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "core/state/session.h"
#include "engine/platform/log.h"

#include <fmt/format.h>

#include <utility>

namespace TeamPositionClass {

void ChangeNewHuwei(int PeopleID) {
    game().HuweiID = PeopleID;
    engine::logInfo(fmt::format("将护卫ID设为{0}", PeopleID));
}

void ChangeNewXiangdao(int PeopleID) {
    game().XiangdaoID = PeopleID;
}

void ChangeNewKuaiji(int PeopleID) {
    game().KuaijiID = PeopleID;
}

void ChangeNewChushi(int PeopleID) {
    game().ChushiID = PeopleID;
}

void ChangeNewGongjiang(int PeopleID) {
    game().GongjiangID = PeopleID;
    engine::logInfo(fmt::format("将工匠ID设为{0}", PeopleID));
}

} // namespace TeamPositionClass

void firmTool::SetGaoguan(std::string_view Position, int ID) {
    game().ShanghaoGaoguan[Position] = ID;
}

void changePeopleClass::recordHolder(std::string_view state, int id) {
    using namespace TeamPositionClass;
    // The names must match the state texts exactly, including case. The lambdas capture nothing,
    // so they convert to the same plain function pointers as the named setters.
    static constexpr std::pair<std::string_view, void (*)(int)> caravanPosts[]{
        {"subLeader1", [](int deputy) { game().subLeaderID1 = deputy; }},
        {"subLeader2", [](int deputy) { game().subLeaderID2 = deputy; }},
        {"Huwei", ChangeNewHuwei},
        {"Xiangdao", ChangeNewXiangdao},
        {"Kuaiji", ChangeNewKuaiji},
        {"Chushi", ChangeNewChushi},
        {"Gongjiang", ChangeNewGongjiang}};
    for (const auto& [post, record] : caravanPosts) {
        if (post == state)
            return record(id);
    }
    // The branch is that of the city current at the time of the call, so the caller must have set
    // it first.
    if (state == "zhanggui")
        game().ZhanguiIDList[session().firm.currentCityName] = id;
    else if (state == "DaZhanggui" || state == "Xueshi" || state == "Moushi" || state == "Shizhe")
        firmTool::SetGaoguan(state, id);
}

void dataToolClass::removeJob(const Record& people, bool retire) {
    // A branch manager is looked up by ID, because `recordHolder` would clear the current city's
    // branch, which may not be theirs. If no city is found, nothing is cleared, but the state
    // still changes.
    if (people.get(person::state) != "zhanggui") {
        const std::string post = people.get(person::state);
        changePeopleClass::recordHolder(post, 0);
        UIClass::RefreshUITopRight();
    } else if (const auto city = FindClass::returnCityNameByZhangguiID(people.get(person::ID), ""); !city.empty()) {
        game().ZhanguiIDList[city] = 0;
    }
    // Comes last, because the steps above need the old state to find the post.
    people.set(person::state, retire ? "retire" : "free");
}

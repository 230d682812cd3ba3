#include "people/rules/departures.h"

#include "core/rules/chronicle.h"
#include "core/rules/header.h"
#include "core/rules/list_tools.h"
#include "core/rules/lookups.h"
#include "core/rules/notices.h"
#include "core/rules/people_data.h"
#include "core/rules/staff_leaving.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/session.h"
#include "people/rules/living_family.h"
#include "people/rules/outside_work.h"
#include "people/rules/posts.h"
#include "people/rules/treasures.h"

#include <algorithm>

namespace dataToolClass {
namespace {

void leavePossessions(const Record& someone) {
    removeJob(someone, false);
    BaowuWindowClass::takeBack(BaowuWindowClass::GetPeopleBaowu(someone));
}

/// The one who leaves goes on naming the spouse, who is free to marry again.
void loosenFamilyTies(const Record& member) {
    if (const int spouse = member.get(person::coupleID); spouse > 0)
        FindClass::FindPeopleWithID(spouse).set(person::coupleID, 0);
    if (const std::string& talent = member.get(person::skill); game().familySkillData.contains(talent))
        --game().familySkillData[talent];
}

void leaveHousehold(const Record& member) {
    GlobalFamilyClass::deleteAlivePeople(member);
    timeAddOne::calWugongTotalIncome();
    dailyCostClass::recountMonthlyBalance();
    game().eduListID.erase(member.get(person::ID));
}

std::string positionBeforeName(int id) {
    const std::string post = DisplayPositonText(id);
    return post.empty() ? post : post + LanguageData::blankTrans();
}

/// To be written while the post is still held.
std::string obituary(const Record& deceased) {
    const int id = deceased.get(person::ID);
    const IntList& heads = game().familyBossIDList;
    const auto reign = std::ranges::find(heads, id);
    return trans(
        reign != heads.end()
            ? "曾经担任第{Index}代家主的{Position}{PeopleName}(与家主关系:{Relation})去世了，享年{Age}岁，深表哀悼。"
            : "{Position}{PeopleName}(与家主关系:{Relation})去世了，享年{Age}岁，深表哀悼。",
        {{"Index", reign - heads.begin() + 1},
         {"Position", positionBeforeName(id)},
         {"PeopleName", GetPeopleData::Name(deceased)},
         {"Relation", trans(deceased.get(person::relation))},
         {"Age", GetPeopleData::Age(deceased)}});
}

/// What every death entails. Returns the obituary.
std::string passAway(const Record& deceased) {
    deceased.set(person::dead, true).set(person::deadAge, GetPeopleData::Age(deceased));
    const std::string notice = obituary(deceased);
    leavePossessions(deceased);
    peopleToolClass::addStory(deceased, trans("去世"));
    return notice;
}

void memberDies(const Record& member) {
    const std::string notice = passAway(member);
    loosenFamilyTies(member);
    member.set(person::huaiyun, 0);
    std::erase(game().huaiyunIDList, member.get(person::ID));
    member.get(person::boss) ? callForHeir() : notices::alert(notice);
    notices::awaitAnswer();
    leaveHousehold(member);
}

} // namespace

void callForHeir() {
    session().events.emplace_back(event::HeadDied{});
    notices::queueSpeech("当前家主去世，你需要选择继承人来领导你的家族继续前进");
    notices::afterDialogue(AfterDialogue::chooseHeir);
    notices::showDialogue();
    notices::awaitAnswer();
}

void PeopleDead(int peopleIDB) {
    if (const Record member = findRecord(game().familyData, person::ID, peopleIDB); !member.empty()) {
        memberDies(member);
    } else if (const Record employee = findRecord(game().staffData, person::ID, peopleIDB); !employee.empty()) {
        notices::alert(passAway(employee));
        notices::awaitAnswer();
        removePeopleData(peopleIDB);
    }
}

void removePeopleData(int deletePeopleID) {
    if (const Record member = findRecord(game().familyData, person::ID, deletePeopleID); !member.empty()) {
        leavePossessions(member);
        loosenFamilyTies(member);
        std::erase(game().familyData, member);
        leaveHousehold(member);
    } else if (const Record employee = findRecord(game().staffData, person::ID, deletePeopleID); !employee.empty()) {
        dismissEmployee(employee);
    }
}

} // namespace dataToolClass

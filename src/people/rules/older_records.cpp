/*
 * Upgrades family and staff records that lack IDs or newer ability keys, and turns links kept by
 * name into links by ID. Values already present are mostly left alone: a missing key is filled, an
 * ID of 0 is replaced. New abilities are derived from the sum of three older stats.
 * repairNameLinks copies the IDs that the two init functions hand out, so it depends on both
 * having run for the people it is to link.
 */
#include "people/rules/older_records.h"

#include "core/rules/list_tools.h"
#include "core/rules/lookups.h"
#include "core/rules/random_picks.h"
#include "core/rules/talents.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/person.h"
#include "engine/platform/log.h"
#include "people/rules/living_family.h"
#include "people/rules/new_people.h"
#include "people/rules/posts.h"

#include <fmt/format.h>
#include <set>
#include <unordered_map>

namespace {

// Added up in 64 bits, so that large values from a save cannot overflow the sum before toInt
// brings it back to int.
int sumOfOlderStats(const Record& someone) {
    return toInt(std::int64_t{someone.get(person::koucai)} + someone.get(person::guanli) + someone.get(person::meili));
}

// A base of 20 gives a skill between 2 and 16.
int drawSkill(int base) {
    return RandomClass::ReturnRangeRandomInt(0.1f, 0.8f, base);
}

int idOfName(std::string_view name) {
    return dataToolClass::findPeopleDataWithName(name).get(person::ID);
}

} // namespace

namespace GlobalFamilyClass {
namespace {

/// School places and pregnancies used to be kept by name.
void giveID(const Record& member) {
    const int id = ++game().uniqueID;
    member.set(person::ID, id);
    const std::string name = fullName(member);
    // The school place is copied to the new ID, while the entry under the name stays where it is.
    if (game().eduList.contains(name) && !game().eduListID.contains(id))
        game().eduListID[id] = game().eduList.at(name);
    // A value above 0 is the days left of a pregnancy. The list is checked first so that an ID is
    // not entered twice.
    if (const int due = member.get(person::huaiyun);
        due > 0 && !listToolClass::listContainInt(game().huaiyunIDList, id)) {
        game().huaiyunIDList.push_back(id);
        engine::logInfo(fmt::format("家族成员{0} 推入怀孕检查列表，剩余怀孕天数{1}", name, due)); // not a key
    }
}

// From a sum of 48 the aptitude is a third of it plus 10: 48 gives 26, and 120 reaches the cap of
// 50. Below that the stats do not count and the title decides, so title 2 gives 32.
int aptitudeFor(int olderStats) {
    constexpr int giftedStats = 48;
    const int aptitude =
        olderStats >= giftedStats ? olderStats / 3 + generaPeopleClass::WuxingSpace : game().title * 8 + 16;
    return std::min(aptitude, generaPeopleClass::WuxingMax);
}

void fillAbilities(const Record& member) {
    using namespace person;
    const int olderStats = sumOfOlderStats(member);
    const int base = olderStats / 3;
    if (!member.has(Wuxing))
        member.set(Wuxing, aptitudeFor(olderStats));

    using Twins = std::pair<Key<int>, Key<int>>;
    // An attribute and its base twin are written together, and only if the attribute is missing,
    // so a value that has grown in play is not set back.
    for (const auto& [ability, twin] : {Twins{Tige, BaseTige}, {Zhili, BaseZhili}, {Meili, BaseMeili}})
        if (!member.has(ability))
            member.set(ability, base).set(twin, base);
    for (const auto& [skill, twin] : {Twins{Wuyi, BaseWuyi},
                                      {Jiju, BaseJiju},
                                      {Chuyi, BaseChuyi},
                                      {Suanshu, BaseSuanshu},
                                      {Dili, BaseDili},
                                      {Moulue, BaseMoulue},
                                      {Shangxue, BaseShangxue}}) {
        if (!member.has(skill)) {
            // Drawn once and stored twice, as two draws would let the skill and its base value
            // differ from the start.
            const int drawn = drawSkill(base);
            member.set(skill, drawn).set(twin, drawn);
        }
    }
}

// Replaces a talent and clears three posts that are no longer kept in a record.
void dropAbolished(const Record& member) {
    if (member.get(person::skill) == "bole")
        member.set(person::skill, randomElement(returnSkillEffectClass::allSkillNameList));
    const std::string& post = member.get(person::state);
    if (post == "jiaoyizongguan" || post == "zhangfangzongguan" || post == "shangyuzongguan") {
        dataToolClass::removeJob(member, false);
    }
}

/// Older saves linked spouses and parents by name. A large family asks for every member's, so each is looked up here
/// rather than by a walk over everyone: the first of the family, then of the staff, who bears it.
class PeopleByName {
public:
    // try_emplace keeps the first bearer of a name, which is why the family is walked before the
    // staff. The stored records are handles, so a set on what find returns reaches the person in
    // the game state.
    PeopleByName() {
        for (const RecordList* people : {&game().familyData, &game().staffData})
            for (const Record& someone : *people)
                byName_.try_emplace(fullName(someone), someone);
    }

    Record find(const std::string& name) const {
        // An unknown name yields an empty record, which callers recognise by empty() or by its ID
        // of 0.
        const auto found = byName_.find(name);
        return found != byName_.end() ? found->second : Record{};
    }

private:
    std::unordered_map<std::string, Record> byName_;
};

void linkParent(const Record& member, Key<int> idKey, Key<std::string> nameKey, const PeopleByName& people) {
    // Fills only a link that is still 0. If the person found has no ID either, the link stays 0.
    if (member.get(idKey) == 0 && !member.get(nameKey).empty())
        if (const int id = people.find(member.get(nameKey)).get(person::ID); id != 0)
            member.set(idKey, id);
}

/// For those whose spouse cannot be found by name: whoever names them is their spouse.
void makeMarriagesMutual(const std::set<std::string>& spouseUnknown, const PeopleByName& people) {
    for (const Record& other : game().familyData) {
        if (const std::string name = other.get(person::couple); spouseUnknown.contains(name)) {
            // If A names a spouse nobody bears and B names A, then A's spouse becomes B. The
            // lookup succeeds because the set holds only names of family members, who are all in
            // the index. When several name A, the last in the register wins.
            people.find(name).set(person::couple, fullName(other));
            engine::logInfo(fmt::format("将{}的配偶修正为{}", name, fullName(other))); // not a key
        }
    }
}

} // namespace

void initFamilyMemberID() {
    std::set<int> IDListForCheck;
    RecordList willDeletePeople;
    for (const Record& member : game().familyData) {
        if (member.get(person::ID) == 0)
            giveID(member);
        const int id = member.get(person::ID);
        // insert reports false for an ID seen before, so the first bearer stays and later ones are
        // marked.
        if (!IDListForCheck.insert(id).second)
            willDeletePeople.push_back(member);
        if (member.get(person::boss))
            game().bossID = id;
        member.edit(person::affinity);
        fillAbilities(member);
        dropAbolished(member);
    }
    RecordList& family = game().familyData;
    // Removal waits for the end of the walk above, since erasing inside it would invalidate the
    // loop's iterators.
    for (const Record& duplicate : willDeletePeople) {
        family.erase(std::ranges::find(family, duplicate));
        engine::logInfo(fmt::format("删除了人物ID:{0}", duplicate.get(person::ID))); // not a key
    }
}

void repairNameLinks() {
    const PeopleByName people;
    std::set<std::string> spouseUnknown;
    for (const Record& member : game().familyData) {
        // The word "none" stands for no spouse and must not be looked up as a name.
        if (const std::string& spouseName = member.get(person::couple); spouseName != "none") {
            const Record spouse = people.find(spouseName);
            if (spouse.empty())
                spouseUnknown.insert(fullName(member));
            else if (member.get(person::coupleID) == 0)
                member.set(person::coupleID, spouse.get(person::ID));
        }
        linkParent(member, person::fatherID, person::father, people);
        linkParent(member, person::motherID, person::mother, people);
    }
    // Comes after the loop because it needs the complete set of members whose spouse was not
    // found.
    makeMarriagesMutual(spouseUnknown, people);
}

} // namespace GlobalFamilyClass

namespace GlobalStuffClass {
namespace {

// Unlike the family's version, the aptitude is the plain third of the older stats, with no bonus
// or title, and the drawn skills get no base twin. A sum of 60 gives 20 for aptitude and
// attributes.
void fillAbilities(const Record& employee) {
    using namespace person;
    const int base = sumOfOlderStats(employee) / 3;
    if (!employee.has(Wuxing))
        employee.set(Wuxing, base);
    if (!employee.has(Tige))
        employee.set(BaseTige, base).set(Tige, base);
    if (!employee.has(Zhili))
        employee.set(BaseZhili, base).set(Zhili, base);
    for (const Key<int> skill : {Wuyi, Lifa, Jiju, Chuyi, Suanshu, Dili, Guanli})
        if (!employee.has(skill))
            employee.set(skill, drawSkill(base));
}

// Takes the ID by reference and so updates the game state directly, but only while it is still 0.
void findDeputy(int& id, const std::string& name) {
    if (id == 0 && name != "none")
        id = idOfName(name);
}

} // namespace

void initStuffData() {
    for (const Record& employee : game().staffData) {
        if (employee.get(person::ID) == 0) {
            employee.set(person::ID, ++game().uniqueID);
            engine::logInfo(fmt::format("雇工{0} 新设id {1}", fullName(employee), game().uniqueID)); // not a key
        }
        fillAbilities(employee);
    }
    // Has to follow the loop, since a deputy among the staff may have been given an ID only there.
    findDeputy(game().subLeaderID1, game().subLeader1);
    findDeputy(game().subLeaderID2, game().subLeader2);
}

} // namespace GlobalStuffClass

/*
 * Links people and treasures from both sides: a person lists the treasure's name, and the treasure
 * keeps the person's id, with 0 for the store. Releasing a treasure has to clear both.
 */
#include "core/rules/treasure_holders.h"

#include "core/rules/lookups.h"
#include "core/state/enums/treasures.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "core/state/records/treasure.h"

namespace BaowuWindowClass {
namespace {

constexpr int levels = 3;
constexpr int skillPerLevel = 5;

} // namespace

int treasureLevel(std::string_view BaowuName) {
    const auto kind = enumFromName<BaowuEnum>(BaowuName);
    // The level follows from the order of the enum, in runs of three: values 3, 4 and 5 give
    // levels 1, 2 and 3.
    return kind ? static_cast<int>(*kind) % levels + 1 : 1;
}

int ReturnBaowuEffectValue(std::string_view BaowuName) {
    return skillPerLevel * treasureLevel(BaowuName);
}

Record GetPeopleBaowu(const Record& PeopleData) {
    const StringList& held = PeopleData.get(person::Baowu);
    if (held.empty())
        return {};
    // The name alone is not enough: the treasure must also carry this person's id.
    for (const Record& item : game().BaowuData)
        if (item.get(treasure::Name) == held.front() && item.get(treasure::PeopleID) == PeopleData.get(person::ID))
            return item;
    return {};
}

Record holderOf(const Record& item) {
    const int id = item.get(treasure::PeopleID);
    return id == 0 ? Record() : FindClass::FindPeopleWithID(id);
}

Record release(const Record& item) {
    // Looked up before the id is cleared below, since the id is the only way to the holder.
    const Record holder = holderOf(item);
    if (!holder.empty()) {
        if (StringList& held = holder.edit(person::Baowu); !held.empty())
            held.erase(held.begin());
    }
    item.set(treasure::PeopleID, 0);
    return holder;
}

} // namespace BaowuWindowClass

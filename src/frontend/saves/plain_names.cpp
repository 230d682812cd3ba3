#include "frontend/saves/plain_names.h"

#include "core/rules/typed_names.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "family/rules/living_family.h"

#include <map>

namespace loadGame {
namespace {

/// Old full name to new, for everybody whose name changes.
using Renamings = std::map<std::string, std::string, std::less<>>;

void makePersonPlain(const Record& someone, Renamings& renamings) {
    const std::string before = fullName(someone);
    someone.set(person::nameA, plainName(someone.get(person::nameA)))
        .set(person::nameB, plainName(someone.get(person::nameB)));
    if (const std::string after = fullName(someone); after != before)
        renamings.emplace(before, after);
}

std::string follow(const Renamings& renamings, std::string_view name) {
    const auto renamed = renamings.find(name);
    return renamed != renamings.end() ? renamed->second : plainName(name);
}

void followLink(const Record& someone, Key<std::string> link, const Renamings& renamings) {
    if (someone.has(link))
        someone.set(link, follow(renamings, someone.get(link)));
}

} // namespace

void makeNamesPlain() {
    GameData& state = game();
    Renamings renamings;
    for (const RecordList* people : {&state.familyData, &state.removeFamilyData, &state.staffData})
        for (const Record& someone : *people)
            makePersonPlain(someone, renamings);
    for (const RecordList* people : {&state.familyData, &state.removeFamilyData, &state.staffData})
        for (const Record& someone : *people)
            for (const Key<std::string> link : {person::couple, person::father, person::mother})
                followLink(someone, link, renamings);

    for (std::string* name : {&state.bossName, &state.subLeader1, &state.subLeader2})
        *name = follow(renamings, *name);
    StringIntMap schooling;
    for (const auto& [name, level] : state.eduList)
        schooling[follow(renamings, name)] = level;
    state.eduList = std::move(schooling);
    state.familyNameA = plainName(state.familyNameA);
    state.selfFirm = plainName(state.selfFirm);
}

} // namespace loadGame

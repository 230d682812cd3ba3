/*
 * Sorts the register into one line per generation in a single pass, putting the head's close kin
 * in front as they turn up. Members the filter refuses never reach `placeOf`, so they do not use
 * up a place among the children.
 */
#include "family/rules/family_tree.h"

#include "core/rules/lookups.h"
#include "core/rules/people_data.h"
#include "core/state/game_data.h"

bool MemberFilter::admits(const Record& member) const {
    const std::string& gender = member.get(person::gender);
    // Each sex filter shuts out only the opposite value, so any other gender passes both.
    return (containRetire || member.get(person::state) != "retire") && (containDead || !member.get(person::dead)) &&
           !(sex == Sex::men && gender == "female") && !(sex == Sex::women && gender == "male");
}

std::vector<RecordList> membersByGeneration(const MemberFilter& filter) {
    const int headID = game().bossID;
    const Record head = dataToolClass::returnBossData();
    std::vector<RecordList> lines(static_cast<std::size_t>(std::max(0, game().familyGenera)));
    std::ptrdiff_t childrenPlaced = 0;

    const auto placeOf = [&](const Record& member, const RecordList& line) -> std::ptrdiff_t {
        const int id = member.get(person::ID);
        if (id == headID)
            return 0;
        // Whichever of the two comes first in the register, the head ends up before the spouse: a
        // later head is inserted at 0 and pushes the spouse to 1.
        if (member.get(person::coupleID) == headID)
            return !line.empty() && line.front() == head ? 1 : 0;
        // Children of two marriages may stand on different lines.
        if (member.get(person::fatherID) == headID || member.get(person::motherID) == headID)
            return std::min(childrenPlaced++, std::ssize(line));
        if (id == head.get(person::fatherID) || id == head.get(person::motherID))
            return 0;
        return std::ssize(line);
    };

    for (const Record& member : game().familyData) {
        const int generation = member.get(person::genera);
        if (!filter.admits(member) || generation < 1 || generation > game().familyGenera)
            continue;
        RecordList& line = lines.at(static_cast<std::size_t>(generation) - 1);
        line.insert(line.begin() + placeOf(member, line), member);
    }
    return lines;
}

int shownAge(const Record& member) {
    return member.get(person::dead) && member.has(person::deadAge) ? member.get(person::deadAge)
                                                                   : GetPeopleData::Age(member);
}

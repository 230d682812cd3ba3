/*
 * Starts from the living family and strikes out members who are inactive, not adult or once head.
 */
#include "family/rules/heirs.h"

#include "core/state/records/person.h"
#include "family/rules/living_family.h"

RecordList possibleHeirs() {
    RecordList heirs = GlobalFamilyClass::aliveFamilyData;
    std::erase_if(heirs, [](const Record& member) {
        return !isActiveMember(member) || !isAdult(member) || member.get(person::BeBoss);
    });
    return heirs;
}

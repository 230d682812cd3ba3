#pragma once

#include "core/rules/lookups.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "core/state/session.h"
#include "family/rules/mansion.h"
#include "family/rules/matchmaking.h"
#include "people/rules/kinship.h"
#include "people/rules/living_family.h"
#include "people/rules/new_people.h"

/// Gives the family of a prepared game a mansion, and its head the title that a matchmaker asks for.
inline void settleDown(int homeLv = 3) {
    game().title = 0;
    game().homeLv = homeLv;
    game().homeMaxScale = returnFamilyMaxScaleClass::returnFamilyMaxScale(homeLv);
}

/// Marries a member at once and without a word. Returns the spouse.
inline Record giveSpouse(const Record& member = dataToolClass::returnBossData()) {
    const Record spouse = generaPeopleClass::generaMatch(2, member, isMale(member) ? "female" : "male");
    spouse.set(person::coupleID, member.get(person::ID));
    member.set(person::coupleID, spouse.get(person::ID));
    game().familyData.push_back(spouse);
    GlobalFamilyClass::addAlivePeople(spouse);
    calRelationClass::calRelation();
    return spouse;
}

/// A child of that age. The birth's alerts are left to be read.
inline Record giveChild(const Record& mother, int age, std::string_view gender = "") {
    return generaPeopleClass::generaNewPeople(generaPeopleType::Baby, gender, mother.get(person::ID))
        .set(person::born, game().date - age * 366 - 2);
}

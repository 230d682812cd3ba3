#pragma once

#include "core/rules/people_data.h"
#include "core/services/scene_objects.h"
#include "family/rules/living_family.h"

/// Labels a member as the family's lists do: the name and the age, in the colour of their sex.
inline void showNameAndAge(engine::Object label, const Record& member) {
    setNameByGender(label, fullName(member), member.get(person::gender), GetPeopleData::Age(member), true);
}

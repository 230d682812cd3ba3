#pragma once

#include "core/rules/people_data.h"
#include "core/services/scene_objects.h"

/// Labels a member as the family's lists do: the name and the age, in the colour of their sex.
inline void showNameAndAge(engine::Object label, const Record& member) {
    setNameByGender(label, GetPeopleData::Name(member), member.get(person::gender), GetPeopleData::Age(member), true);
}

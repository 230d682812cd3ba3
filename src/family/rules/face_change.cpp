#include "family/rules/face_change.h"

#include "core/rules/ledger.h"
#include "core/rules/portrait_parts.h"
#include "core/state/records/person.h"
#include "people/rules/new_people.h"

namespace ChangeFaceWindowClass {

Record buyNewFace(const Record& someone) {
    toolClass::addMoney(-changePrice, moneyType::changeFace);
    return generaPeopleClass::generaNewPeople(generaPeopleType::ChangeFace, someone.get(person::gender))
        .set(person::boss, someone.get(person::boss))
        .set(person::born, someone.get(person::born));
}

void takeFace(const Record& someone, const Record& standIn) {
    for (const ProfileData::Part& part : ProfileData::parts)
        someone.set(part.key, standIn.get(part.key));
    someone.set(person::blackText, standIn.get(person::blackText));
}

} // namespace ChangeFaceWindowClass

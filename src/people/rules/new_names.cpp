/*
 * Draws names for newborns and outsiders from the tables of the current language. A baby takes the
 * family's surname, anyone else a different one, and the given name is put together from one or
 * two table entries. The draw is repeated until nobody in the register or on the staff bears the
 * result.
 */
#include "people/rules/new_people.h"

#include "core/rules/random_picks.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "core/state/settings.h"
#include "data/names/name_tables.h"

#include <algorithm>

namespace generaPeopleClass {
namespace {

using namespace nameDataClass;

struct NameTables {
    NameList surnames;
    NameList firstCharacters;
    NameList secondCharacters;
};

NameTables tablesFor(bool male) {
    const std::string& language = CoverClass::sysData.language;
    if (language == "CN") {
        return {nameAList, male ? nameBListMale : nameBListFemale, male ? nameCListMale : nameCListFemale};
    }
    if (language == "TC") {
        return {nameAListTC, male ? nameBListMaleTC : nameBListFemaleTC, male ? nameCListMaleTC : nameCListFemaleTC};
    }
    // Any language other than CN and TC gets these tables.
    return {nameAListEN, male ? nameBListMaleEN : nameBListFemaleEN, male ? nameCListMaleEN : nameCListFemaleEN};
}

std::string drawOutsidersSurname(NameList surnames) {
    // The family's surname is struck from a copy, so the shared table stays complete.
    std::vector<std::string_view> others(surnames.begin(), surnames.end());
    // Every occurrence, since different surnames can share their pinyin.
    std::erase(others, game().familyNameA);
    return std::string(randomElement(others));
}

std::string drawGivenName(const NameTables& tables) {
    const int length = engine::randomInt(1, 3);
    const std::string first(randomElement(tables.firstCharacters));
    const std::string second(randomElement(tables.secondCharacters));
    // Only a length of 2 uses the second part, though it is drawn every time.
    return length == 2 ? first + second : first;
}

} // namespace

std::array<std::string, 2> generaNewName(std::string_view gender, bool newBaby) {
    const NameTables tables = tablesFor(gender == "male");
    std::array<std::string, 2> name;
    // A baby's surname is fixed, so only the given name can differ from one try to the next.
    do {
        name = {newBaby ? game().familyNameA : drawOutsidersSurname(tables.surnames), drawGivenName(tables)};
    } while (checkSameName(name[0] + name[1]));
    return name;
}

// Compares surname and given name run together, so two names split differently still clash when
// they read the same. The register also holds the dead and the retired, whose names therefore stay
// taken.
bool checkSameName(std::string_view checkName) {
    const auto bearsIt = [&](const Record& who) {
        return who.get(person::nameA) + who.get(person::nameB) == checkName;
    };
    return std::ranges::any_of(game().familyData, bearsIt) || std::ranges::any_of(game().staffData, bearsIt);
}

} // namespace generaPeopleClass

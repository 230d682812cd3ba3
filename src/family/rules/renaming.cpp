/*
 * Checks and carries out changes of given name and of the head's surname. The obstacle functions
 * test the typed text first and then look for a namesake; the change functions write without
 * testing again, so a caller must ask first. Because bossName and the children's father and mother
 * fields hold names as text, spreadNewName rewrites them after a change.
 */
#include "family/rules/renaming.h"

#include "core/rules/lookups.h"
#include "core/rules/typed_names.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "core/state/settings.h"
#include "engine/platform/platform.h"
#include "engine/text/utf8.h"
#include "people/rules/living_family.h"

#include <algorithm>

namespace {

// In UTF-16 units.
constexpr int longestChineseName = 2;
constexpr int longestOtherName = 10;

// Latin letters, digits, spaces and ordinary punctuation lie outside this range.
bool isCommonChinese(char32_t character) {
    return character >= U'\u4E00' && character <= U'\u9FA5';
}

std::string_view faultOfTypedName(std::string_view name) {
    const std::string& language = CoverClass::sysData.language;
    // A Linux desktop may well have no Chinese input method.
    const bool mustBeChinese = language == "CN" && engine::platform() != engine::Platform::Linux;
    // Decoded first, so the test sees whole characters and not UTF-8 bytes.
    if (mustBeChinese && !std::ranges::all_of(engine::utf8::decode(name), isCommonChinese))
        return "只能输入中文";
    // A character beyond U+FFFF takes two units and counts twice.
    if (engine::utf8::utf16Length(name) > (language == "EN" ? longestOtherName : longestChineseName))
        return "字数超标";
    return {};
}

bool isTaken(std::string_view surname, std::string_view givenName) {
    return !dataToolClass::findPeopleDataWithName(std::string(surname).append(givenName)).empty();
}

RecordList bearersOfSurname() {
    const Record head = dataToolClass::returnBossData();
    RecordList bearers = dataToolClass::findSomeOneChild(head);
    bearers.push_back(head);
    return bearers;
}

/// Brings up to date the places that know a person by name.
void spreadNewName(const Record& someone) {
    // Reads the name from the record, so the new part must already be set.
    const std::string name = fullName(someone);
    if (someone.get(person::boss))
        game().bossName = name;
    for (const Record& child : dataToolClass::findSomeOneChild(someone))
        child.set(isMale(someone) ? person::father : person::mother, name);
}

} // namespace

int longestTypedName() {
    return CoverClass::sysData.language == "CN" ? longestChineseName : longestOtherName;
}

std::string cutTypedName(std::string_view typed) {
    return plainName(typed, longestTypedName());
}

std::string_view obstacleToGivenName(const Record& someone, std::string_view givenName) {
    if (const std::string_view fault = faultOfTypedName(givenName); !fault.empty())
        return fault;
    return isTaken(someone.get(person::nameA), givenName) ? "存在重名，修改失败" : "";
}

void changeGivenName(const Record& someone, std::string_view givenName) {
    someone.set(person::nameB, givenName);
    spreadNewName(someone);
}

std::string_view obstacleToSurname(std::string_view surname) {
    if (const std::string_view fault = faultOfTypedName(surname); !fault.empty())
        return fault;
    // One clash is enough to refuse: the surname changes for the head and the children together or
    // not at all.
    const auto wouldClash = [&](const Record& bearer) { return isTaken(surname, bearer.get(person::nameB)); };
    return std::ranges::any_of(bearersOfSurname(), wouldClash) ? "修改后存在重名，修改失败" : "";
}

void changeFamilySurname(std::string_view surname) {
    game().familyNameA = surname;
    for (const Record& bearer : bearersOfSurname())
        bearer.set(person::nameA, surname);
    // Comes after the loop, so that the head's record already has the new surname.
    spreadNewName(dataToolClass::returnBossData());
}

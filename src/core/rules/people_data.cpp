/*
 * Answers questions about one person from the keys of their record and keeps the yearly count of
 * items they take. Reads through `at` need the key to be present, while `get` gives 0 or empty
 * instead. `NameWithColor` builds on `Name`, which hands both parts to `DisplayName`, and
 * `MarryRate` also depends on the suitor held in the session.
 */
#include "core/rules/people_data.h"

#include "core/rules/calendar.h"
#include "core/rules/chronicle.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/session.h"
#include "core/state/settings.h"

#include <fmt/format.h>

#include <algorithm>

namespace GetPeopleData {
namespace {

constexpr std::string_view maleColor = "#486B91";
constexpr std::string_view femaleColor = "#D8848D";
constexpr int certain = 100; // percent

/// A name part must be there, but counts as empty when it is no text.
std::string namePart(const Record& someone, Key<std::string> part) {
    // A stored value of another type gives the empty text, but a missing key still goes to `at`
    // and fails there.
    return someone.has(part) && someone.find(part) == nullptr ? std::string() : someone.at(part);
}

// The birth date is read first, so it must be there even for the dead. Someone dead without a
// recorded `deadAge` is shown with today's age.
int shownAge(const Record& someone) {
    const int age = returnAgeClass::returnAge(someone.at(person::born));
    return someone.at(person::dead) && someone.has(person::deadAge) ? someone.get(person::deadAge) : age;
}

} // namespace

int PeopleID(const Record& PeopleData) {
    return PeopleData.at(person::ID);
}

std::string Relation(const Record& PeopleData) {
    return PeopleData.at(person::relation);
}

bool IsStaff(const Record& PeopleData) {
    return Relation(PeopleData) == "staff";
}

int Age(const Record& PeopleData) {
    return returnAgeClass::returnAge(PeopleData.get(person::born));
}

int TotalAblity(const Record& PeopleData) {
    int total = 0;
    for (const Key<int> ability : person::abilities) {
        // The sum stops at the limit of int instead of overflowing.
        total = saturatingAdd(total, PeopleData.get(ability));
    }
    return total;
}

bool Boss(const Record& PeopleData) {
    return PeopleData.edit(person::boss);
}

bool BeBoss(const Record& PeopleData) {
    return PeopleData.edit(person::BeBoss);
}

StringList& GoodAt(const Record& PeopleData) {
    return PeopleData.edit(person::GoodAt);
}

StringList& Baowu(const Record& PeopleData) {
    return PeopleData.edit(person::Baowu);
}

std::string DisplayName(std::string_view surname, std::string_view givenName) {
    const bool givenFirst = CoverClass::sysData.language == "EN";
    const std::string_view first = givenFirst ? givenName : surname;
    const std::string_view second = givenFirst ? surname : givenName;
    // A part that a save brought in empty leaves nothing for the blank to stand between.
    const std::string blank = first.empty() || second.empty() ? "" : LanguageData::blankTrans();
    return fmt::format("{0}{1}{2}", first, blank, second);
}

std::string Name(const Record& PeopleData) {
    return DisplayName(namePart(PeopleData, person::nameA), namePart(PeopleData, person::nameB));
}

std::string NameWithColor(const Record& PeopleData, bool WithAge) {
    const std::string name = Name(PeopleData);
    const int age = shownAge(PeopleData);
    return colored(WithAge ? fmt::format("{}({})", name, age) : name,
                   PeopleData.at(person::gender) == "male" ? maleColor : femaleColor);
}

float MarryRate(const Record& PeopleData) {
    const Record& suitor = session().family.ChooseFamilyMarryMember;
    if (suitor.empty()) {
        return 0;
    }
    // The suitor's charm against the mean of the candidate's three attributes.
    const int standing = std::max(1, Tige(PeopleData) + Zhili(PeopleData) + Meili(PeopleData));
    // A suitor with charm 40 and a candidate with 50, 60 and 70 give 40 * 3 * 100 / 180, about
    // 66.7 before rounding. Against a sum of 90 it would be 133, which is capped at 100. The floor
    // of 1 above keeps a candidate without attributes from dividing by zero.
    const float rate = static_cast<float>(Meili(suitor)) * 3 * certain / static_cast<float>(standing);
    return MathClass::FloatPointNums(std::min<float>(rate, certain), 0);
}

int UseDaojuTimes(const Record& PeopleData, int UseValue) {
    // The count is stored under the calendar year, so a new year starts afresh without any reset.
    // `used` refers into the record, so the addition is kept there. A negative `UseValue` counts
    // as 0.
    int& used = PeopleData.edit(person::UseDaojuTimes)[dateTextClass::returnYMDInt(game().date).year];
    used = saturatingAdd(used, std::max(0, UseValue));
    return used;
}

int RestDaojuTimes(const Record& PeopleData) {
    // Adds 0 just to read the count: 3 taken leaves 2, and 7 taken leaves 0 rather than a negative
    // number.
    return std::max(0, DaojuWindowClass::DaojuYearMax - UseDaojuTimes(PeopleData));
}

} // namespace GetPeopleData

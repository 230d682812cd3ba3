/*
 * Puts today's date before a story and files it in the family chronicle, which takes every line,
 * or in a person's own, which refuses repeats.
 */
#include "core/rules/chronicle.h"

#include "core/rules/calendar.h"
#include "core/rules/list_tools.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"

#include <fmt/format.h>

namespace peopleToolClass {
namespace {

std::string today() {
    return dateTextClass::returnYMDDate(game().date, dateMode::YMD);
}

} // namespace

void addDashiji(std::string_view story) {
    game().familyDashijiRecord.push_back(colored(today()) + " " + std::string(story));
}

void addStory(const Record& peopleData, std::string_view story) {
    const int age = returnAgeClass::returnAge(peopleData.get(person::born));
    const std::string line =
        fmt::format("{0}({1}{2}){3}{4}", today(), age, trans("岁"), LanguageData::blankTrans(), story);
    // The date is part of the line compared, so a repeated story is dropped on the same day but
    // kept on a later one.
    if (StringList& lines = peopleData.edit(person::story); !listToolClass::listContainString(lines, line))
        lines.push_back(line);
}

} // namespace peopleToolClass

/*
 * Words experience and fatigue changes for alerts and works out the bonus from comprehension.
 */
#include "clock/rules/event_wording.h"

#include "core/rules/people_data.h"
#include "core/services/texts.h"
#include "core/state/numbers.h"

#include <cstdlib>
#include <fmt/format.h>

namespace {

// The sign is set apart from the number, hence `abs`; 0 reads as a gain.
std::string changeText(std::string_view what, int change) {
    return colored(
        fmt::format("{0}{1}{2}{1}{3}", what, LanguageData::blankTrans(), change < 0 ? '-' : '+', std::abs(change)));
}

} // namespace

// Keeps the fraction: 12 gives 2.4.
float insightBonus(const Record& person) {
    return static_cast<float>(GetPeopleData::Wuxing(person)) / 5;
}

std::string experienceChangeText(std::string_view attribute, float change) {
    return changeText(trans(attribute) + LanguageData::blankTrans() + trans("经验"), toInt(change));
}

std::string fatigueChangeText(int change) {
    return changeText(trans("疲劳度"), change);
}

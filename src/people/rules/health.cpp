/*
 * Applies a change of health to a person and draws the consequences. The new figure is stored
 * first, then compared with the old one to decide between death, news of a grave illness or
 * neither. A separate helper colours the figure for display.
 */
#include "people/rules/health.h"

#include "core/rules/lookups.h"
#include "core/rules/notices.h"
#include "core/rules/people_data.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "people/rules/abilities.h"
#include "people/rules/departures.h"
#include "people/rules/posts.h"

#include <algorithm>

namespace HealthyClass {

void HealthyChangeByData(const Record& PeopleData, int ChangeValue) {
    const int old = PeopleData.get(person::healthy);
    const int now = std::clamp(old + ChangeValue, 0, fullHealth);
    PeopleData.set(person::healthy, now);
    peopleAblityChange(PeopleData, now, old);
}

// Expects the new health to be stored already. The news goes out only on the step from 50 or more
// down to 10–49: 55 to 45 sends it, 45 to 40 stays silent, and so does 55 to 5.
void peopleAblityChange(const Record& people, int newHealthy, int oldHealthy) {
    constexpr int graveBelow = 50;
    constexpr int pastHopeBelow = 10;
    GlobalFamilyClass::recalPeopleAblity(people);
    if (newHealthy < 1) {
        dataToolClass::PeopleDead(people.get(person::ID));
    } else if (newHealthy >= pastHopeBelow && newHealthy < graveBelow && oldHealthy >= graveBelow) {
        const std::string post = dataToolClass::DisplayPositonText(people.get(person::ID));
        notices::sideMessage(
            trans("{Positon}{PeopleName}病情严重", {{"Positon", post}, {"PeopleName", GetPeopleData::Name(people)}}));
    }
}

std::string HealthyColor(int Value) {
    constexpr std::pair<int, std::string_view> bands[]{
        {100, "#595757"}, {80, "#D29EE0"}, {50, "#AF7CBC"}, {20, "#955CA4"}};
    // The bands run from high to low and the first match wins, so 85 takes the colour of 80. Below
    // 20 nothing matches and the last colour applies.
    for (const auto& [lowest, color] : bands)
        if (Value >= lowest && Value <= fullHealth)
            return colored(std::to_string(Value), color);
    return colored(std::to_string(Value), "#AB2B37");
}

} // namespace HealthyClass

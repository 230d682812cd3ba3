/*
 * Works out a person's current abilities from the base values, which stay as they are, so repeated
 * calls do not pile up bonuses. With aptitude 80, base 75 and affinity 60 towards the head, 75 + 6
 * is capped at 80; a treasure of 10 makes 90, and half of full health leaves 45.
 */
#include "core/rules/ability_values.h"

#include "core/rules/treasure_holders.h"
#include "core/state/enums/treasures.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/person.h"

#include <algorithm>

namespace GlobalFamilyClass {
namespace {

constexpr int affinityPerPoint = 10;

using Bonuses = std::array<int, person::abilities.size()>;

/// Only the first treasure counts. The treasures come in threes, in the order of the skills.
Bonuses treasureBonuses(const Record& holder) {
    constexpr std::size_t firstSkill = 3;
    constexpr std::size_t levels = 3;
    Bonuses bonuses{};
    const StringList& held = holder.edit(person::Baowu);
    if (const auto treasure = held.empty() ? std::nullopt : enumFromName<BaowuEnum>(held.front())) {
        const auto index = static_cast<std::size_t>(*treasure);
        // Three treasures in a row share a skill: index 4 gives 4 / 3 = 1, the second skill, at
        // place 4 among the abilities.
        bonuses.at(firstSkill + index / levels) = BaowuWindowClass::ReturnBaowuEffectValue(held.front());
    }
    return bonuses;
}

int weakenedByIllness(int ability, int health) {
    if (health >= fullHealth)
        return ability;
    return toInt(static_cast<float>(health) / static_cast<float>(fullHealth) * static_cast<float>(ability));
}

} // namespace

void recalAbilityValues(const Record& PeopleData) {
    // A record without this base takes its present value for it. This has to come before the loop,
    // which reads the base and overwrites the present value.
    if (!PeopleData.has(person::BaseWuyi))
        PeopleData.set(person::BaseWuyi, PeopleData.get(person::Wuyi));

    const int devotion = PeopleData.edit(person::affinity).get(game().bossID) / affinityPerPoint;
    const int aptitude = PeopleData.get(person::Wuxing);
    const int health = PeopleData.get(person::healthy);
    const Bonuses bonuses = treasureBonuses(PeopleData);
    for (std::size_t i = 0; i < person::abilities.size(); ++i) {
        // The treasure comes after the cap, so it can carry a skill past the aptitude.
        const int ability = std::min(aptitude, PeopleData.get(person::baseAbilities[i]) + devotion) + bonuses[i];
        PeopleData.set(person::abilities[i], weakenedByIllness(ability, health));
    }
}

} // namespace GlobalFamilyClass

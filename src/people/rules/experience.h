#pragma once

#include "core/state/enums/abilities.h"
#include "core/state/records/person.h"

/// A person's base abilities and the experience toward them. A change recomputes the person's abilities.
namespace GetPeopleData {

/// The read of a base ability. With `Change` it first adds `ChangeValue` and recomputes the person's abilities.
struct BaseAbility {
    Key<int> key;
    int operator()(const Record& PeopleData, bool Change = false, int ChangeValue = 0) const;
};

inline constexpr BaseAbility BaseTige{person::BaseTige};
inline constexpr BaseAbility BaseZhili{person::BaseZhili};
inline constexpr BaseAbility BaseMeili{person::BaseMeili};
inline constexpr BaseAbility BaseShangxue{person::BaseShangxue};
inline constexpr BaseAbility BaseWuyi{person::BaseWuyi};
inline constexpr BaseAbility BaseJiju{person::BaseJiju};
inline constexpr BaseAbility BaseChuyi{person::BaseChuyi};
inline constexpr BaseAbility BaseSuanshu{person::BaseSuanshu};
inline constexpr BaseAbility BaseDili{person::BaseDili};
inline constexpr BaseAbility BaseMoulue{person::BaseMoulue};

/// Changes the experience of a base ability and returns it. Each full hundred becomes a point of the ability; a loss
/// stops at 0 and never costs a point.
float GetEXP(const Record& PeopleData, PeopleKeyEnum Key, float ChangeValue = 0);

} // namespace GetPeopleData

#pragma once

#include "core/rules/post_holders.h"
#include "core/state/enums/picker_modes.h"

#include <array>

/// The caravan's posts below its head.
inline constexpr std::array crewPosts{choosePeopleTypeEnum::Fulingdui1, choosePeopleTypeEnum::Fulingdui2,
                                      choosePeopleTypeEnum::Huwei,      choosePeopleTypeEnum::Xiangdao,
                                      choosePeopleTypeEnum::Kuaiji,     choosePeopleTypeEnum::Chushi,
                                      choosePeopleTypeEnum::Gongjiang};

/// What the holders of the caravan's posts do for it. Nothing is cached, so any change of a holder tells at once.
namespace TeamPositionClass {

// The holders are recorded by core/rules/post_holders.h.

/// The guard power that is set against the robbers' attention; always a whole number.
float ReturnHuweiLi();
/// The percentage points that the guide adds to the speed.
float XiangdaoEffect();
/// The percentage that the accountant and the Analects take off every purchase and add to every sale.
float ReturnYijiaLi();
/// The fraction of fatigue that the cook spares the caravan. It can pass 1.
float ChushiEffect();
/// The fraction of wear that the craftsman spares the vehicles. It can pass 1.
float GongjiangEffect();

} // namespace TeamPositionClass

namespace TeamWindowClass_2_0 {

/// How many travel with the caravan, the head included.
int MemberCount();
/// Changes the affinity between the head and each of the others.
void TeamHaoganChange(int ChangeValue);

} // namespace TeamWindowClass_2_0

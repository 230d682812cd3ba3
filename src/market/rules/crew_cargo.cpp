/*
 * Shrinks the crew, then the cargo to suit; the other kinds are settled before the goods are
 * measured against `loadMax`.
 */
#include "market/rules/crew_cargo.h"

#include "core/state/game_data.h"
#include "market/rules/cargo.h"

namespace peopleChangeWindowClass {

void minusLimitGoods() {
    if (const int excess = dataToolClass::returnTeamGoodCount() - game().loadMax; excess > 0)
        dataToolClass::lostSomeGoods(excess);
}

void fitCrewAndCargo() {
    calOtherStaffNum();
    minusLimitGoods();
}

void cleanStaff(staffType kind) {
    game().*crewKind(kind).count = 0;
    // Only dismissing hands touches the other kinds and the cargo.
    if (kind == staffType::staff)
        fitCrewAndCargo();
    CalTeamFunc();
}

} // namespace peopleChangeWindowClass

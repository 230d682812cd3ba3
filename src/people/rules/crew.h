#pragma once

/// The kinds of hired crew. Vehicles carry the goods now; of these counts only the carts still matter, to the
/// warehouse.
enum class staffType { staff, car, soldier, doctor, cook };

struct GameData;

/// Where one kind's figures are kept, and what one of them is said to earn in a day.
struct CrewKind {
    int GameData::*count;
    int GameData::*cap;
    int wage;
};
const CrewKind& crewKind(staffType kind);

namespace peopleChangeWindowClass {

/// Recomputes the caravan's totals. Call it after any change of the head, the deputies or their abilities.
void CalTeamFunc();
/// Fits the other kinds to the number of hands. The cargo is fitted to the carts that are left by
/// `minusLimitGoods`, which the market's rules keep.
void calOtherStaffNum();

} // namespace peopleChangeWindowClass

namespace teamWindowClass {

/// Hires as many hands and carts as the leaders can manage. The cargo is left alone.
void maxTeamFunc();

} // namespace teamWindowClass

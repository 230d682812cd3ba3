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

/// The kind that `cleanStaff` and the crew-count dialog work on.
inline ::staffType staffType = ::staffType::staff;

/// Recomputes the caravan's totals. Call it after any change of the head, the deputies or their abilities.
void CalTeamFunc();
/// Fits the other kinds to the number of hands, and the cargo to the carts that are left.
void calOtherStaffNum();
/// Drops, without a word, the goods that the carts cannot carry.
void minusLimitGoods();
/// Dismisses everybody of the kind `staffType`.
void cleanStaff();

} // namespace peopleChangeWindowClass

namespace teamWindowClass {

/// The caravan was opened from the menu bar.
inline bool fromMenu = false;

/// Hires as many hands and carts as the leaders can manage. The cargo is left alone.
void maxTeamFunc();

} // namespace teamWindowClass

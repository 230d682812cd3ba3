#pragma once

namespace dataToolClass {

/// A member or an employee dies, and the player is told. A dead member stays in the register; the head's death begins
/// the choice of an heir.
void PeopleDead(int peopleIDB);
/// Closes every window and announces that the head is dead. The choice of an heir follows the page.
void callForHeir();
/// Takes a person out of the family or the staff, with all that was tied to them.
void removePeopleData(int deletePeopleID);

} // namespace dataToolClass

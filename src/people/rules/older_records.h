#pragma once

// People saved by older versions are brought up to date when the game scene starts, before anything else reads them.

namespace GlobalFamilyClass {
/// Gives every member an ID and the keys they lack, finds the head, and drops the later bearers of a duplicate ID.
void initFamilyMemberID();
/// Turns the names of spouses and parents into IDs.
void repairNameLinks();
} // namespace GlobalFamilyClass

namespace GlobalStuffClass {
/// Gives the staff IDs and the abilities they lack, and finds the deputies by their names.
void initStuffData();
} // namespace GlobalStuffClass

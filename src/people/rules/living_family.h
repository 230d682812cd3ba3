#pragma once

#include "core/state/record.h"

#include <array>

/// From this age a member may work, hold a post, marry and inherit.
inline constexpr int adultAge = 16;

/// Whether a member counts as one of the living family: neither dead nor retired.
bool isActiveMember(const Record& member);
bool isAdult(const Record& someone);
bool isMale(const Record& someone);
/// Surname and given name run together, in this order in every language: as a save keeps a name and as people are
/// looked up by name. A name that is shown is `GetPeopleData::Name`.
std::string fullName(const Record& someone);
/// Whether the mansion has room for one more member.
bool hasRoomAtHome();
/// The adults of the living family who have no spouse.
RecordList marriageableMembers();

namespace GlobalFamilyClass {

/// The records of `GameData::familyData` that are neither dead nor retired, as the session holds them.
const RecordList& aliveFamilyData();

/// Rebuilds the living family from the register, and turns the name links of older saves into IDs.
void initAliveFamilyData();
void addAlivePeople(const Record& people);
void retirePeople(const Record& people);
void deleteAlivePeople(const Record& people);

/// Eloquence, management and charm, each summed over the living family.
std::array<int, 3> calFamilyTotalAblity();
/// The highest of each of the same three.
std::array<int, 3> checkFamilyMemberMaxAblity();
/// 1 when someone of a later generation than the founder's is living, else 0.
int ifHaveChild();
/// The size of the family, counting those about to be born.
int calFamilyNowScale();

} // namespace GlobalFamilyClass

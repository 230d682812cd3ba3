#pragma once

// Finding people, cities and branches. A lookup that finds nothing returns a new empty record: test it with `empty()`.
// What is written into that record is lost.

#include "core/rules/world_tables.h"
#include "core/state/record.h"

namespace FindClass {

/// Searches the family, the staff, the marriage candidates and the inn's recruits, in this order.
Record FindPeopleWithID(int ID);

/// The name as it is shown (`GetPeopleData::Name`); the empty text for nobody.
std::string returnPeopleNameWithID(int ID);

/// The cities of one rank in a province.
StringList RankCityListByFu(std::string_view FuName, std::string_view Rank);

/// A province's cities by rank, without the capital.
StringList AllCityListByFu(std::string_view FuName, bool HighToLow);

/// The ID of a city's branch manager, 0 for none. A city asked about for the first time is entered with 0.
int returnZhangguiIDFromCity(std::string_view cityName);

/// The city whose branch this person manages, or else `guardCityName`.
std::string returnCityNameByZhangguiID(int choosePeopleID, std::string_view guardCityName);

} // namespace FindClass

namespace dataToolClass {

/// The family member, or else the employee, whose surname and given name run together spell `peopleName`.
/// The head is found by ID: use `returnBossData`.
Record findPeopleDataWithName(std::string_view peopleName);

/// The head of the family.
Record returnBossData();

/// The family members who descend directly from the line of `parent`.
RecordList findSomeOneChild(const Record& parent);

/// A city's live record. The capital has none.
Record findCityData(std::string_view cityName);

/// A city's fixed description; all its texts are empty for an id that names no city.
const CityStaticRecord& findCityDataStatic(std::string_view cityName);

/// The player's branch record in a city, founded or not. A city without one is an error.
Record findSelfFirmData(std::string_view cityName);

/// How many branches the player has founded.
int calCreateFirmNum();

/// How many of them are their city's chief firm, in cities of rank `queryRank` or in "all".
int calFirstFirmNum(std::string_view queryRank);

} // namespace dataToolClass

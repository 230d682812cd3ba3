#pragma once

#include "core/state/enums/abilities.h"
#include "core/state/records/person.h"

namespace DaojuWindowClass {
/// How many items one person can take in a calendar year.
inline constexpr int DaojuYearMax = 5;
} // namespace DaojuWindowClass

/// Reads and changes of a person. Those that need a name, an ID or a relation fail on the empty record.
namespace GetPeopleData {

/// The read of one key, called like a function: `GetPeopleData::Tige(member)`. A missing key reads as 0 or empty.
template <class T>
struct Read {
    Key<T> key;
    T operator()(const Record& PeopleData) const { return PeopleData.get(key); }
};

inline constexpr Read<int> Tige{person::Tige};
inline constexpr Read<int> Zhili{person::Zhili};
inline constexpr Read<int> Meili{person::Meili};
inline constexpr Read<int> Shangxue{person::Shangxue};
inline constexpr Read<int> Wuyi{person::Wuyi};
inline constexpr Read<int> Jiju{person::Jiju};
inline constexpr Read<int> Chuyi{person::Chuyi};
inline constexpr Read<int> Suanshu{person::Suanshu};
inline constexpr Read<int> Dili{person::Dili};
inline constexpr Read<int> Moulue{person::Moulue};
inline constexpr Read<int> Wuxing{person::Wuxing};
inline constexpr Read<int> Healthy{person::healthy};
inline constexpr Read<int> coupleID{person::coupleID};
inline constexpr Read<int> GongqianOrPinjin{person::salary};
inline constexpr Read<std::string> State{person::state};
inline constexpr Read<std::string> Gender{person::gender};

// The base abilities, which a change recomputes the person by, are in people/rules/experience.h.

// Abilities of older records.
inline constexpr Read<int> Koucai{person::koucai};
inline constexpr Read<int> GuanliOld{person::guanli};
inline constexpr Read<int> Guanli{person::Guanli};
inline constexpr Read<int> Lifa{person::Lifa};
inline constexpr Read<int> BaseLifa{person::BaseLifa};

int PeopleID(const Record& PeopleData);
/// The kinship label, or "staff".
std::string Relation(const Record& PeopleData);
bool IsStaff(const Record& PeopleData);
/// In whole years today, even for the dead.
int Age(const Record& PeopleData);
/// The sum of the ten abilities.
int TotalAblity(const Record& PeopleData);

/// Whether the person heads the family. Like the next three, it adds its key to a record that lacks it.
bool Boss(const Record& PeopleData);
/// Whether the person is or has been head.
bool BeBoss(const Record& PeopleData);
/// The stored list of specialties.
StringList& GoodAt(const Record& PeopleData);
/// The stored list of treasures held.
StringList& Baowu(const Record& PeopleData);

/// A name as it is shown, wherever a person is named: in English the given name first and a blank between, in Chinese
/// the surname first and the two run together. Whatever script each part is in, the language alone decides. An empty
/// part is left out with its blank.
std::string DisplayName(std::string_view surname, std::string_view givenName);
/// The person's name as it is shown, by `DisplayName`.
std::string Name(const Record& PeopleData);
/// The name in its gender's colour, and on request the age, or the age at death, in brackets.
std::string NameWithColor(const Record& PeopleData, bool WithAge);

/// The chance, in whole percent, that this candidate accepts the member chosen for matchmaking.
float MarryRate(const Record& PeopleData);

/// Counts `UseValue` more items as taken this year and returns the year's count.
int UseDaojuTimes(const Record& PeopleData, int UseValue = 0);
/// How many more items the person can take this year.
int RestDaojuTimes(const Record& PeopleData);

} // namespace GetPeopleData

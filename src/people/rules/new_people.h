#pragma once

#include "core/state/record.h"

#include <array>

enum class generaPeopleType {
    Baby,       ///< A newborn of the family.
    Couple,     ///< A marriage candidate.
    Staff,      ///< A recruit at an inn.
    ChangeFace, ///< Someone who only lends a face.
};

/// Where everybody but the founder comes from.
namespace generaPeopleClass {

/// The attributes and the skills, as key names.
inline const StringList BaseAttList{"Tige", "Zhili", "Meili"};
inline const StringList BaseJiyiList{"Shangxue", "Wuyi", "Jiju", "Chuyi", "Suanshu", "Dili", "Moulue"};

/// The range of a candidate's abilities at level 0, and how far each level moves it.
inline constexpr float PeopleAblityMinValue = 2;
inline constexpr float PeopleAblityMaxValue = 7;
inline constexpr float PeopleAblityValueAdd = 5;
/// The highest aptitude.
inline constexpr int WuxingMax = 50;
/// A recruit's monthly wage for each point of the attributes, and so the highest wage that a recruit is offered: no
/// ability is drawn above the aptitude.
inline constexpr int wagePerAttributePoint = 12;
inline constexpr int highestWage = 3 * WuxingMax * wagePerAttributePoint;
/// How far the founder's aptitude lies above the starting abilities.
inline constexpr int WuxingSpace = 10;

/// What a recruit or a marriage candidate is drawn for.
struct CandidateOf {
    /// The level of the inn, 1 to 6, or of the matchmaker, 1 to 5; the higher, the abler.
    int level = 0;
    /// For a marriage candidate, the family member to be matched, whose line the match joins.
    Record suitor;
};

/// Makes a person, of a drawn gender unless one is given. A baby, born to `motherID` on `generaDate` (0: today), joins
/// the family and is announced; the other kinds are only returned.
Record generaNewPeople(generaPeopleType peopleType, std::string_view designatedGender, int motherID, int generaDate,
                       const CandidateOf& candidate);
/// The same, with a recruit drawn as at level 0 and a marriage candidate as for nobody in particular.
Record generaNewPeople(generaPeopleType peopleType, std::string_view designatedGender = "", int motherID = 0,
                       int generaDate = 0);
/// A recruit answering a call at an inn of level `recruitLv`.
Record generaRecruit(int recruitLv);
/// A marriage candidate, of `gender`, that a matchmaker of level `meirenLv` finds for `suitor`.
Record generaMatch(int meirenLv, const Record& suitor, std::string_view gender);

/// A surname and a given name, in the current language, that nobody in the family or the staff has. Only a baby gets
/// the family's surname.
std::array<std::string, 2> generaNewName(std::string_view gender, bool newBaby);

/// Whether surname and given name of a family member, living or dead, or of an employee spell `checkName`.
bool checkSameName(std::string_view checkName);

} // namespace generaPeopleClass

namespace peopleToolClass {

/// The grade word for a value from 0 to 100.
std::string WuxingSwitchStr(int Value);

} // namespace peopleToolClass

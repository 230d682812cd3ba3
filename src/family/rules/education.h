#pragma once

#include "core/state/record.h"

/// The children's schooling. `GameData::eduListID` holds the teacher level, 1 to 6, of each child who has one.
namespace eduWindowClass {

/// The best teacher that a city of this rank has.
int CityRankToEduLv(std::string_view rank);
/// The best teacher of the residence.
int CalMaxEduLv();
/// The lowest rank of city that has a teacher of this level.
std::string_view rankNeededFor(int level);

/// The living members aged 4 to 15, in the order of the register.
RecordList schoolAgeChildren();
/// What those of them who have a teacher cost each month.
int monthlyFees();

/// Puts every child of school age under the best teacher of the residence.
void setChildMaxEdu();
/// Puts a child under a teacher, or takes it out of school if that is the teacher it has.
void chooseTeacher(const Record& child, int level);

/// A month of school: the fees are paid, the children learn, and those who have come of age leave.
void childEdu();

} // namespace eduWindowClass

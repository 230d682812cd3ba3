#pragma once

#include "core/state/record.h"

#include <string>
#include <string_view>

/// Fills the cities' task boards, each with one letter to carry and three goods to bring.
namespace GeneraRenwuClass2_0 {

/// Gives every city but the capital a new board. Accepted tasks are not touched.
void generaNewRenwu();

/// Another city within a letter's range, or the nearest if there is none.
std::string ReturnNotTooLongRandomCityName(std::string_view CurrentCityName);
/// Appends a letter, which pays by the distance.
void GeneraSongXinTask(RecordList& TaskData, const std::string& NowCityName, const std::string& TargetCityName);
/// Appends a city's request number `index`, from 0 to 2, for a good that it does not sell.
void generaRandomGood(RecordList& TaskData, std::string_view rank, int index, const std::string& CityName);

} // namespace GeneraRenwuClass2_0

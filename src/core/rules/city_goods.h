#pragma once

#include "core/state/record.h"

#include <string>

namespace addCityData {

/// The goods that each market sells, in rising order of the contribution they need.
extern const OrderedMap<std::string, StringList> CityGoodReferen;

} // namespace addCityData

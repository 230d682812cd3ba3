#pragma once

#include "core/state/record.h"

#include <string_view>

/// The first accepted letter for this keeper in this city, or an empty record.
Record letterFor(std::string_view keeper, std::string_view cityName);

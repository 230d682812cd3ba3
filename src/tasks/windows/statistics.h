#pragma once

#include "engine/scene/object.h"

/// The four views of the record book's statistics. Each appends its rows to `Content`.
namespace tujianDataClass {

/// The day on which each title was reached, then the contribution in each province.
void generaBaseData(engine::Object Content);
/// The value bought of each good, largest first.
void generaBuyData(engine::Object Content);
/// The value sold of each good, largest first.
void generaSellData(engine::Object Content);
/// The arrivals in each city, most first.
void generaCityArriveData(engine::Object Content);

} // namespace tujianDataClass

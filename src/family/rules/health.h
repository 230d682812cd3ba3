#pragma once

#include "people/rules/health.h"

namespace HealthyClass {

/// The month's toll on the living family and the staff: school age, pregnancy, illness, recovery and death.
void checkHealthy();

} // namespace HealthyClass

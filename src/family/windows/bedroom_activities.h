#pragma once

#include "engine/scene/object.h"

namespace BedroomSleepWindowClass {

/// What the sleep at home is opened for.
struct SleepArgs {
    int SleepDays = 0; ///< The days still to be slept.
};

/// Hides the bedroom and opens the sleep.
void open(engine::Object bedroom, const SleepArgs& args);

} // namespace BedroomSleepWindowClass

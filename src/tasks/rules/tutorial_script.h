#pragma once

#include "core/state/enum_names.h"
#include "core/state/enums/task_types.h"
#include "core/state/record.h"

#include <array>
#include <string_view>

namespace TutorialTaskClass {

/// The words of one step, all of them text keys.
struct Lesson {
    std::string_view title;
    std::string_view instruction;
    StringList afterword; ///< What the mentor says once the step is done.
};

/// In the order of `TutorialRecordEnum`.
extern const std::array<Lesson, enumCount<TutorialRecordEnum>> lessons;

} // namespace TutorialTaskClass

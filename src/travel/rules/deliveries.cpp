/*
 * Walks the accepted tasks in order and takes one of type SongXin whose target city and target
 * person both match; callers have to test for the empty record.
 */
#include "travel/rules/deliveries.h"

#include "core/state/enum_names.h"
#include "core/state/enums/task_types.h"
#include "core/state/game_data.h"
#include "core/state/records/task.h"

Record letterFor(std::string_view keeper, std::string_view cityName) {
    for (const Record& accepted : game().RenwuData2_0)
        if (accepted.get(task::Type) == enumName(RenwuTypeEnum::SongXin) && accepted.get(task::Target) == cityName &&
            accepted.get(task::TargetPeople) == keeper)
            return accepted;
    return {};
}

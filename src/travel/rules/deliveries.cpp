#include "travel/rules/deliveries.h"

#include "core/rules/list_tools.h"
#include "core/state/enum_names.h"
#include "core/state/enums/task_types.h"
#include "core/state/game_data.h"
#include "core/state/records/cargo.h"
#include "core/state/records/task.h"

#include <algorithm>

Record letterFor(std::string_view keeper, std::string_view cityName) {
    for (const Record& accepted : game().RenwuData2_0)
        if (accepted.get(task::Type) == enumName(RenwuTypeEnum::SongXin) && accepted.get(task::Target) == cityName &&
            accepted.get(task::TargetPeople) == keeper)
            return accepted;
    return {};
}

bool carriesRequestedGoods(std::string_view cityName) {
    return std::ranges::any_of(game().RenwuData2_0, [&](const Record& accepted) {
        if (accepted.get(task::Type) != enumName(RenwuTypeEnum::NeedGood) || accepted.get(task::GetTask) != cityName)
            return false;
        const Record lot = findRecord(game().playerGoodsData, cargo::goodName, accepted.get(task::NeedGood));
        return lot.get(cargo::goodCount) >= accepted.get(task::NeedNum);
    });
}

#pragma once

#include "core/state/enums/task_types.h"
#include "core/state/record.h"

#include <string>
#include <string_view>

namespace tasks {

/// What a task holds in place of a city, keeper, good or prize that it does not have.
inline constexpr std::string_view none = "none";
/// The ID of every task but the tutorial's.
inline constexpr int noID = -1;

/// A task before it is written down.
struct Draft {
    std::string TaskName;
    RenwuTypeEnum RenwuType = RenwuTypeEnum::SongXin;
    std::string TargetCityName{none};
    std::string TargetPeople{none};
    std::string GetTaskCityName{none};
    std::string NeedGood{none};
    int NeedNum = 0;
    std::string TaskText;
    int MoneyAward = 0;
    int FameAward = 0;
    int GongxianAward = 0;
    StringList PeopleSayList;
    std::string BaowuAward{none};
    std::string DaojuAward{none};
    int ID = noID;
};

/// Whether a task is of that kind.
bool isOfType(const Record& renwu, RenwuTypeEnum type);
/// Whether the player holds this very task.
bool isAccepted(const Record& renwu);
/// The units in the cargo of the good that a task asks for.
int unitsHeld(const Record& renwu);
/// Whether this is a request for goods, and the cargo covers it.
bool isFulfilled(const Record& renwu);

/// One entry of a task's reward in words, with a blank after it. Contribution names the giving city.
std::string awardText(const Record& renwu, std::string_view key, int amount);
/// All that a task promises, as the lists show it.
std::string rewardText(const Record& renwu);

} // namespace tasks

namespace GeneraRenwuClass2_0 {

/// Appends a task to a list. The bonuses of the trade seal and of the home city are fixed into it now.
void AddNewRenwuDic(RecordList& TaskData, const tasks::Draft& draft);

} // namespace GeneraRenwuClass2_0

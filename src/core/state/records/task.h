#pragma once

#include "core/state/record.h"

/// A city or tutorial task. Once accepted, the board and the task list share the one record.
namespace task {

inline constexpr Key<std::string> Name{"Name"};                 ///< Finished text.
inline constexpr Key<std::string> Type{"Type"};                 ///< A RenwuTypeEnum name.
inline constexpr Key<std::string> Target{"Target"};             ///< The city a letter goes to, or "none".
inline constexpr Key<std::string> TargetPeople{"TargetPeople"}; ///< "YizhanBoss", "KezhanBoss" or "none".
inline constexpr Key<std::string> GetTask{"GetTask"};           ///< The city that gave the task.
inline constexpr Key<std::string> NeedGood{"NeedGood"};
inline constexpr Key<int> NeedNum{"NeedNum"};
inline constexpr Key<std::string> TaskText{"TaskText"};
inline constexpr Key<StringIntMap> Award{"Award"};               ///< "Money", "Fame" and "Gongxian".
inline constexpr Key<std::string> BaowuAward{"BaowuAward"};      ///< A treasure, or "none".
inline constexpr Key<std::string> DaojuAward{"DaojuAward"};      ///< An item, or "none".
inline constexpr Key<int> ID{"ID"};                              ///< The tutorial step; -1 for a city task.
inline constexpr Key<StringList> PeopleSayList{"PeopleSayList"}; ///< What the guide says when the step is done.

} // namespace task

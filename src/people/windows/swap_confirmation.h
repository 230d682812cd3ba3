#pragma once

#include <string>

/// The picker's question before two people exchange posts. Set these finished texts before showing it.
namespace comfirmWindowClass {

inline std::string choosePeopleName;         ///< Who is appointed.
inline std::string choosePeopleState;        ///< The post they leave.
inline std::string targetWorkPeopleName;     ///< Who makes way.
inline std::string targetState;              ///< The post in question.
inline std::string targetWorkPeopleNewState; ///< Where the one who makes way goes: the post left, or none.

} // namespace comfirmWindowClass

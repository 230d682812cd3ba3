#pragma once

#include "core/state/record.h"

/// A task of the first task system.
namespace legacyTask {

inline constexpr Key<std::string> name{"name"};
inline constexpr Key<std::string> targetLocation{"targetLocation"};
inline constexpr Key<StringList> goodList{"goodList"};
inline constexpr Key<IntList> needList{"needList"};
inline constexpr Key<StringIntMap> award{"award"}; ///< "money" and "fame".

} // namespace legacyTask

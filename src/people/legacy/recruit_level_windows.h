#pragma once

#include "core/state/record.h"

/// Recruiting as it was before the inns: a level is paid for, and three people answer. Nothing in play opens it.
namespace recruitResultWindowClass {

/// Those who answered, and have not been hired yet.
inline RecordList staffList;

} // namespace recruitResultWindowClass

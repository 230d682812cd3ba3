#pragma once

#include <string>

namespace EnemyInfoWindowClass {

/// What the rival window is opened for.
struct EnemyArgs {
    /// The id of the rival shown.
    std::string EnemyFirmName;
};

/// Shows the rival over the others.
void open(const EnemyArgs& args);

} // namespace EnemyInfoWindowClass

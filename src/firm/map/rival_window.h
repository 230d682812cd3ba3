#pragma once

#include <string>

namespace EnemyInfoWindowClass {

/// What the rival window is opened for.
struct EnemyArgs {
    /// The id of the rival shown.
    std::string EnemyFirmName;
};

/// Shows the rival over the others. The map opens it when a rival's flag is tapped; the window is in firm/windows.
void open(const EnemyArgs& args);

} // namespace EnemyInfoWindowClass

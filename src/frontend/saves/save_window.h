#pragma once

#include "engine/scene/object.h"

namespace GameSceneSaveDataWindow {

/// What the game's slot list is opened for.
struct SaveDataArgs {
    /// Whether it saves, or else loads.
    bool isSave = true;
};

/// Shows the slot list that lies in the system menu, over it.
void open(engine::Object window, const SaveDataArgs& args);

} // namespace GameSceneSaveDataWindow

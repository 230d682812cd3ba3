#pragma once

namespace app {

/// What the command line may change about a run.
struct LaunchOptions {
    bool phone = false;     ///< Use the phone's layout on a desktop.
    bool developer = false; ///< Show the debug panel's opener.
};

/// Connects the game's rooms and asks for the first scene. An `engine::Application` must exist.
void startGame(const LaunchOptions& options = {});

} // namespace app

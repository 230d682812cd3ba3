#pragma once

// The controls that the title's settings window shares with the game's.

#include "engine/scene/object.h"

#include <functional>

/// Draws a check mark.
void showMark(engine::Object mark, bool selected);

/// Makes a slider show a setting, and store each move of it at once. `then` follows the change, before it is saved.
void bindSetting(engine::Object slider, float& setting, std::function<void()> then = {});

/// Brings the piece <sound-controls> to life. `playMusic` starts or pauses the music of the scene that it is in.
void bindSoundControls(engine::Object controls, void (*playMusic)(bool playing));

/// Brings the piece <screen-controls> to life, but for its resolution button.
void bindScreenControls(engine::Object controls);

/// The present resolution: "1920*1080".
std::string resolutionText();

/// Fills the piece <resolution-list>. A click changes the resolution, writes it on `label` and calls `close`.
void offerResolutions(engine::Object list, engine::Object label, std::function<void()> close);

#pragma once

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

// What the title and the privacy screen share: both let the player change the language.

/// Stores the language, and carries every label of the scene over into it.
void chooseLanguage(std::string_view language);

/// A frame from now, switches on the child of `toggles` that is named like the current language.
engine::Routine syncToggleNextFrame(engine::Object toggles);

#pragma once

#include "core/state/records/messages.h"
#include "engine/scene/object.h"

/// Shows who says a page: a named character in `PeopleModel`, or a person of the game in `ProfileModel`.
/// For a person who is no longer to be found, the portrait stays as it was.
void showSpeaker(const DialogueRecord& page, engine::Object PeopleModel, engine::Object ProfileModel);

#pragma once

#include "core/state/record.h"
#include "engine/scene/object.h"

/// Fills a `<person-card>` with a portrait, a name that opens the person's page, and two abilities given by their
/// keys. The empty record shows a vacancy.
void showPersonCard(engine::Object card, const Record& someone, std::string_view first, std::string_view second);

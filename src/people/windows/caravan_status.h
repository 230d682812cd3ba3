#pragma once

#include "engine/scene/object.h"

/// Says whether an event is speeding the caravan up or slowing it down. For a sick caravan the label stays as it is.
void showCaravanStatus(engine::Object label);

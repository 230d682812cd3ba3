#pragma once

// What nearly every window's source needs.
#include "core/rules/ledger.h"
#include "core/services/alerts.h"
#include "core/services/colors.h"
#include "core/services/resources.h"
#include "core/services/scene_objects.h"
#include "core/services/texts.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "core/state/numbers.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

#pragma once

#include "core/rules/caravan_data.h"
#include "core/rules/prop_sources.h"
#include "core/state/enums/team_props.h"

#include <span>
#include <string>
#include <string_view>

/// The caravan's props: what each does, and where it is found. A rule applies one by asking `ownsProp`.
namespace TeamPropWindowClass {

/// What a prop does, for the player; empty for a name that is no prop.
std::string PropEffect(std::string_view PropName);

/// How a prop is obtained, for the player; empty for a name that is no prop.
std::string PropGet(std::string_view PropName);

} // namespace TeamPropWindowClass

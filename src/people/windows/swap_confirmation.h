#pragma once

#include "engine/scene/object.h"

#include <string>

/// The picker's question before two people exchange posts.
namespace comfirmWindowClass {

/// Finished texts.
struct SwapArgs {
    std::string choosePeopleName;         ///< Who is appointed.
    std::string choosePeopleState;        ///< The post they leave.
    std::string targetWorkPeopleName;     ///< Who makes way.
    std::string targetState;              ///< The post in question.
    std::string targetWorkPeopleNewState; ///< Where the one who makes way goes: the post left, or none.
};

/// Shows the question, `window`, which lies inside the picker.
void open(engine::Object window, SwapArgs args);

} // namespace comfirmWindowClass

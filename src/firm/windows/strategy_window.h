#pragma once

#include "engine/scene/object.h"

#include <string>

namespace FirmCelueWindowClass {

/// What the strategy window is opened for.
struct CelueArgs {
    std::string city;
    /// The strategy is aimed at all of the city's goods.
    bool IsAllCelue = false;
    /// Otherwise at this one. A strategy on all goods records the good chosen last, as it always has.
    std::string SelectGoodName;
};

/// Shows the strategies for `args`. With `from`, that window is hidden first, and Back returns to it.
void open(const CelueArgs& args, engine::Object from = {});

} // namespace FirmCelueWindowClass

namespace alertWindowClass {
/// The green button of the offer to repeat the last strategy: runs it once more, and closes the offer.
void ConfirmPlayLastCelue();
} // namespace alertWindowClass

#pragma once

#include "core/services/resources.h"
#include "family/rules/rare_treasures.h"

/// The picture of anything that the caravan or the warehouse can hold: a good or a rare treasure.
inline engine::Sprite cargoIcon(std::string_view goodName) {
    return isRareTreasure(goodName) ? ReturnResource::returnZhenbao(goodName)
                                    : ReturnResource::returnGoodIcon(goodName);
}

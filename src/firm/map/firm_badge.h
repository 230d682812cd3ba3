#pragma once

#include "core/services/resources.h"
#include "firm/rules/firm_data.h"

namespace firmTool {

/// The emblem of the player's firm or of a rival.
inline engine::Sprite firmBadge(const std::string& firm) {
    return firm == playerFirm ? ReturnResource::returnImage_Icon("playerIcon")
                              : ReturnResource::returnImage("enemy/icon/" + firm);
}

} // namespace firmTool

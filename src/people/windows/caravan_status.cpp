/*
 * Labels the caravan's speed from two temporary counters, where speeding up takes precedence,
 * after replacing an empty status with "normal".
 */
#include "people/windows/caravan_status.h"

#include "core/services/scene_objects.h"
#include "core/state/game_data.h"

void showCaravanStatus(engine::Object label) {
    if (game().teamStatu.empty())
        game().teamStatu = "normal";
    if (game().teamStatu != "normal")
        return;
    setTextTrans(label, game().addSpeedTemp > 0     ? "商队状态:临时加速25%"
                        : game().minusSpeedTemp > 0 ? "商队状态:临时减速25%"
                                                    : "商队状态:正常");
}

#pragma once

// The figures that the firm works with, from its techs, officers and branch managers.

#include "core/state/record.h"

#include <string_view>

namespace firmTool {

/// How many branches the firm may have.
int MaxFirmsNum();
/// How much control it may hold in all cities together.
float controlQuota();

/// The control that a started good gains each month, before the manager's part.
float BaseZhangkongli();
/// The same with the manager of that city.
float CityZhangkongli(std::string_view CityName);
/// The same for a rival.
float ReturnEnemyZhangkongli(std::string_view FirmName);

/// The percentage of its control that the firm earns each month, before the manager's part.
float BaseYongjinLv();
/// The same with the manager of that city.
float CityYongjinLv(std::string_view CityName);
/// The manager's part of that, to one decimal; none without a manager.
float managersYongjinLv(std::string_view CityName);

/// The percentage by which the head manager cuts the upkeep.
float DazhangguiEffect();
/// The strategist's chance, in percent, of winning a price war.
float JiagezhanRate();
/// The same if this person were the strategist.
float JiagezhanRateOf(const Record& strategist);
/// The strategist's chance, in percent, of making a rumour stick.
float ZaoyaoRate();

} // namespace firmTool

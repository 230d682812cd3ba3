#pragma once

#include <string_view>

/// Trading permits. A city's permit lets the player invest there; buying goods needs none.
namespace buyAllowWindowClass {

/// By the city's rank.
int permitCost(std::string_view cityName);
/// Pays for a permit and queues the news. The caller has tested the cash, and opens the alerts.
void buyPermit(std::string_view cityName);

} // namespace buyAllowWindowClass

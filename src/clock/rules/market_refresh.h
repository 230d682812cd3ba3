#pragma once

namespace timeAddOne {

/// What a new month does to the markets: January restocks them, each quarter their prices drift back toward the base,
/// and every month the marks that sales and events have left on selling prices fade.
void refreshCityInventory(int month);

} // namespace timeAddOne

#pragma once

/// What the player has come to the post station for.
enum class YizhanSubTypeEnum { buy, sell, repair, upgrade };

namespace YizhanSubWindowClass {
/// The menu sets this before it opens the list of slots.
inline YizhanSubTypeEnum YizhanSubType = YizhanSubTypeEnum::buy;
} // namespace YizhanSubWindowClass

namespace YizhanBuyWindowClass {
/// The slot that a purchase fills.
inline int ZaijuIndex = -1;
/// The offer is only on show: there is no slot to buy for.
inline bool IsPreview = false;
} // namespace YizhanBuyWindowClass

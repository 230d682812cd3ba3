#pragma once

/// Three posts of the earlier firm system. Nothing fills them any more, but a save may bring their holders.
namespace ZongGaunWindowClass {

/// The points of management that add one percent to the commission.
inline constexpr float guanliToYongjinFactor = 55;

/// Whether all three are filled.
bool isAllZongguan();

} // namespace ZongGaunWindowClass

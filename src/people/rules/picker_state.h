#pragma once

#include "core/state/enums/picker_modes.h"
#include "core/state/record.h"

/// The person picker's parameters. They outlive the window: an opener sets what it needs and shows
/// `windowName::choosePeopleWindow`.
namespace choosePeopleWindowClass {

inline choosePeopleTypeEnum choosePeopleType = choosePeopleTypeEnum::chooseFirmZhangGui;
/// False while the head is dead and an heir must be chosen.
inline bool CanBack = true;
/// The page of columns in the modes without fixed ones: 1 attributes, 2 skills, 4 standing, 5 treasure.
inline int page = 1;
inline constexpr int treasurePage = 5;
/// The selected person; empty for nobody.
inline Record choosePeople;
/// The treasure that mode `ShouyuBaowu` grants.
inline Record WillGiveBaowu;

} // namespace choosePeopleWindowClass

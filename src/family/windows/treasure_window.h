#pragma once

#include "core/state/record.h"

/// What the treasure window is opened for. Call one of the first two, then open `windowName::BaowuWindow`.
namespace BaowuWindowClass {

/// True while the player manages the treasures, false while picking one for `GetBaowuPeople`.
inline bool IsViewMode = true;
inline Record GetBaowuPeople;
/// The treasure whose details are shown. One that the family does not have counts as none.
inline Record SelectBaowu;

inline void prepareToManage() {
    IsViewMode = true;
}

inline void prepareToPickFor(const Record& receiver) {
    IsViewMode = false;
    GetBaowuPeople = receiver;
}

inline void clearSelection() {
    SelectBaowu = {};
}

/// Lets go of the records of an earlier game.
inline void forgetLastGame() {
    clearSelection();
    GetBaowuPeople = {};
}

} // namespace BaowuWindowClass

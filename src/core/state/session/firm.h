#pragma once

#include <string>

/// What the session keeps of the firm, its branches, its rivals and its strategies.
struct FirmSession {
    /// The good of the last single-good strategy window. A strategy on all goods records it in its countdown, where
    /// nothing reads it.
    std::string SelectGoodName;
    /// The firm page shows the branches on the map rather than in the list.
    bool IsMapMpde = true;
    /// The aid slot for which the map is asking a city.
    int SelectIndex = -1;
    /// The city whose branch is shown, and so the one for which the person picker appoints a manager.
    std::string currentCityName;
};

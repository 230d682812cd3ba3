#pragma once

#include <string>

/// What the session keeps of the firm, its branches, its rivals and its strategies.
struct FirmSession {
    /// The good of the last single-good strategy window. A strategy on all goods records it in its countdown, where
    /// nothing reads it.
    std::string SelectGoodName;
};

#pragma once

#include <string>

/// The choice of a strategy for the city in use. Set these, then open `windowName::FirmCelueWindow`.
namespace FirmCelueWindowClass {

/// The strategy is aimed at all of the city's goods.
inline bool IsAllCelue = false;
/// Otherwise at this one.
inline std::string SelectGoodName;

} // namespace FirmCelueWindowClass

#pragma once

#include <string_view>

/// How a strategy ends. Each is decided by the firm as it stands that day, reports in alerts, and offers a repeat.
namespace FirmCelueWindowClass {

/// Publicity always adds to the player's control.
void StartXuanchuan(std::string_view CityName, std::string_view GoodName, bool IsAllCelue);
/// A price war may cut the rival's control and bar it from the city.
void StartJiagezhan(std::string_view CityName, std::string_view GoodName, bool IsAllCelue);
/// A rumour does the same with more force, but costs the player control if it fails.
void StartZaoyao(std::string_view CityName, std::string_view GoodName, bool IsAllCelue);

} // namespace FirmCelueWindowClass

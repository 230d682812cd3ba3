#pragma once

#include "core/state/enums/firm_techs.h"
#include "core/state/record.h"

#include <string_view>

/// The scholar earns research points.
namespace GetFirmData {

/// The experience that makes one point.
inline constexpr float EXPToYanjiuDian = 255;

/// The experience gained each month.
float YanxueSpeed();
/// The same if this person were the scholar.
float YanxueSpeedOf(const Record& scholar);
/// How far the next point has come, in percent.
float YanxueProgress();
/// The scholar's month. It earns one point at most; the rest carries over.
void AddYanxueProgress();

} // namespace GetFirmData

/// Research spends them, one level at a time.
namespace ShanghaoKejiWindowClass {

inline constexpr int researchDays = 30;

bool hasNextLevel(ShanghaoKejiEnum tech);
int nextLevelCost(ShanghaoKejiEnum tech);

/// Whether some research is under way.
bool IsUpgrading();
/// Spends the price and one point, and starts the countdown.
void startResearch(ShanghaoKejiEnum tech);
/// Raises the tech of that name by one level, and says so.
void FinishUpgrade(std::string_view Keji);

} // namespace ShanghaoKejiWindowClass

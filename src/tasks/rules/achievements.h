#pragma once

#include <array>
#include <string>
#include <string_view>

/// A threshold on one of the game's figures.
struct AchievementRecord {
    std::string_view id;       ///< Stored in saves, and the name of the icon.
    std::string_view needText; ///< The metric, for `returnAchieveClass::nowValue`.
    int needValue;
    bool displayProgress;
    std::string_view name;
    std::string_view detail;

    /// Whether the metric is at the threshold now, whatever has been recorded.
    bool isReached() const;
};

namespace achieveData {
/// In the order of checking and of display.
extern const std::array<AchievementRecord, 21> achieveNameList;
} // namespace achieveData

namespace returnAchieveClass {

/// The present value of a metric; 0 for a key that names none.
int nowValue(std::string_view needText);
/// An achievement's name in the current language.
std::string achieveName(std::string_view id);
/// What it takes, likewise.
std::string achieveDetail(std::string_view id);
/// Brings what an older game has recorded in line with the thresholds of today.
void carryOverOlderRecords();
/// Records the first achievement that is reached but not yet recorded, and returns it; null if there is none.
const AchievementRecord* recordNextAchievement();

} // namespace returnAchieveClass

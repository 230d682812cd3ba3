#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// The nine merchant titles. The title rises one step at a time, when the player asks for it, and never falls.
namespace titleWindowClass {

/// The treasure points for reaching each of the titles 0 to 7.
inline constexpr std::array TitleToBaowuDianAward{0, 3, 5, 7, 9, 11, 13, 15};

/// One condition of the next promotion, and how the player stands to it.
struct Requirement {
    std::string_view key;
    int need = 0;
    float value = 0; ///< Rounded to a whole number.

    bool met() const;
    /// How much of the way has been gone, from 0 to 1.
    float progress() const;
    /// The need and the present value in words.
    std::string text() const;
};

/// The conditions of the next promotion; none at the top.
std::vector<Requirement> requirements();
/// Whether there is a next title and all its conditions are met.
bool canBePromoted();
/// The text key of a title's name, which also names its badge.
std::string titleKey(int title);

} // namespace titleWindowClass

namespace titleUpgradingWindowClass {

/// Raises the title by one step, with the vehicle slot and the treasure points that go with it.
void promote();
/// Queues the mentor's speech on the title just reached, and enters it in the chronicle and the records.
void proclaimTitle();

} // namespace titleUpgradingWindowClass

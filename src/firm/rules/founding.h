#pragma once

// Founding the firm and its branches, and naming it. A refusal is the key of its alert, and empty if there is none.

#include <string>
#include <string_view>

namespace createFirmWindowClass {

/// The price of a branch in a city of that rank, for the player and the rivals alike.
int RankToFirmCost(std::string_view rank);
/// The contribution that the player needs in the province of a city of that rank.
int RankToFirmNeedGongxian(std::string_view rank);

/// A lucky name in the current language.
std::string suggestFirmName();

} // namespace createFirmWindowClass

namespace FirmNameInputClass {

/// How long a name may be in the current language, in UTF-16 units.
int longestName();
/// What the player is told about a name on leaving the field.
std::string_view objectionTo(std::string_view name);

} // namespace FirmNameInputClass

namespace firmTool {

/// Why the firm cannot be founded in that city under that name.
std::string_view firmRefusal(std::string_view cityName, std::string_view name);
/// Why it cannot open a further branch there.
std::string_view branchRefusal(std::string_view cityName);

/// Pays for the first branch and names the firm.
void foundFirm(std::string_view cityName, std::string_view name);
/// Pays for a branch.
void foundBranch(std::string_view cityName);
/// The word for firm is stored with the name, so it stays in the language of this moment.
void nameFirm(std::string_view name);

} // namespace firmTool

#pragma once

// A firm's entry in a city, the four offices, and the names that firms go by.

#include "core/rules/rivals.h"
#include "core/state/enums/picker_modes.h"
#include "core/state/records/city_firm.h"
#include "people/rules/firm_offices.h"

namespace GetFirmData {

/// The id of the firm that an entry belongs to.
const std::string& FirmName(const Record& FirmData);
/// The stored map of its control by good.
StringIntMap& ZhangkongData(const Record& FirmData);
/// The stored list of the goods it has started, created on first use.
StringList& StartZhangkong(const Record& FirmData);
/// The player's entry among a city's firms, or a new empty record.
Record GetSelfFirmData(const RecordList& FirmsData);

bool isPlayers(const Record& FirmData);
/// The entry's control, summed over all goods.
int totalControl(const Record& FirmData);
bool hasStarted(const Record& FirmData, std::string_view good);

} // namespace GetFirmData

namespace firmTool {

/// The id of the player's firm in every record.
inline constexpr std::string_view playerFirm = "self";

/// A firm's entry in a city where it holds nothing yet.
Record newCityFirm(std::string_view firm);

/// A name followed by the word for firm.
std::string withFirmSuffix(std::string_view name);
/// The name of the player's firm or of a rival, as it is shown.
std::string FirmNameTrans(std::string_view firm);
/// The name of the player's branch in a city.
std::string branchName(std::string_view cityName);

} // namespace firmTool

/*
 * Gives access to a firm's entry in a city and builds the names shown for firms. The entry holds
 * the firm's id, its control by good and the goods it has started. Two of the accessors return
 * references into the stored record even though they take it as const, so callers change the game
 * state through them.
 */
#include "firm/rules/firm_data.h"

#include "core/rules/list_tools.h"
#include "core/rules/lookups.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "firm/rules/rival_setup.h"

namespace GetFirmData {

const std::string& FirmName(const Record& FirmData) {
    return FirmData.get(cityFirm::FirmName);
}

StringIntMap& ZhangkongData(const Record& FirmData) {
    return FirmData.at(cityFirm::Zhangkong);
}

StringList& StartZhangkong(const Record& FirmData) {
    return FirmData.edit(cityFirm::StartZhangkong);
}

Record GetSelfFirmData(const RecordList& FirmsData) {
    // Searches from the back, so the last entry would win if the player had several.
    const auto entry = std::find_if(FirmsData.rbegin(), FirmsData.rend(), isPlayers);
    return entry == FirmsData.rend() ? Record() : *entry;
}

bool isPlayers(const Record& FirmData) {
    return FirmName(FirmData) == firmTool::playerFirm;
}

int totalControl(const Record& FirmData) {
    // Summed in 64 bits and converted once at the end, so that many large holdings cannot overflow
    // on the way.
    std::int64_t total = 0;
    for (const auto& [good, control] : FirmData.get(cityFirm::Zhangkong))
        total += control;
    return toInt(total);
}

bool hasStarted(const Record& FirmData, std::string_view good) {
    return listToolClass::listContainString(FirmData.get(cityFirm::StartZhangkong), good);
}

} // namespace GetFirmData

namespace firmTool {

// Both collections are set, though empty, so the accessors above find them in a new entry.
Record newCityFirm(std::string_view firm) {
    return Record()
        .set(cityFirm::FirmName, firm)
        .set(cityFirm::Index, EnemyFirmIndex(firm))
        .set(cityFirm::Zhangkong, {})
        .set(cityFirm::StartZhangkong, {});
}

std::string withFirmSuffix(std::string_view name) {
    return LanguageData::joinWords({name, trans("商号")});
}

std::string FirmNameTrans(std::string_view firm) {
    if (firm != playerFirm)
        return withFirmSuffix(trans(firm));
    // Until the player has named the firm, a general name stands in. The chosen name is shown as
    // it is, without translation or suffix.
    return game().selfFirm.empty() ? trans("玩家商号") : game().selfFirm;
}

std::string branchName(std::string_view cityName) {
    return game().selfFirm + "-" + trans(cityName) + trans("分号");
}

} // namespace firmTool

/*
 * Decides whether the player may open a branch and under what name, then carries it out. The
 * refusal functions test the conditions and hand back a text key. The founding functions take the
 * money and mark the branch without testing anything, so a caller must get an empty refusal first.
 * The first branch goes through the same payment as later ones, and the firm is named after it.
 */
#include "firm/rules/founding.h"

#include "core/rules/city_data.h"
#include "core/rules/ledger.h"
#include "core/rules/random_picks.h"
#include "core/rules/static_data.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/records/branch.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "engine/platform/platform.h"
#include "engine/text/utf8.h"
#include "firm/rules/firm_data.h"
#include "firm/rules/rates.h"

namespace {

constexpr int longestChineseName = 6;
constexpr int longestLatinName = 12;

constexpr std::array RandomFirmNameSC{"四季来财", "日进斗金", "招财进宝", "财源滚滚", "蒸蒸日上"}; // not a key
constexpr std::array RandomFirmNameTC{"四季來財", "日進斗金", "招財進寶", "財源滾滾", "蒸蒸日上"}; // not a key
constexpr std::array RandomFirmNameEN{"GoldenFlow", "WealthRush", "MidasTouch", "TreasureTrove", "ProsperityPeak"};

bool speaks(std::string_view language) {
    return CoverClass::sysData.language == language;
}

bool isRivalsName(std::string_view name) {
    // The name is compared with the rivals' names as translated now, so only their names in the
    // current language are taken.
    return std::ranges::any_of(firmTool::enemyFirmNameOrigin,
                               [&](const firmTool::RivalOrigin& rival) { return trans(rival.id) == name; });
}

bool isAllChinese(std::string_view name) {
    // Tests whole code points, not bytes. A digit, space or Latin letter fails the name, while an
    // empty name passes because there is nothing to fail.
    return std::ranges::all_of(engine::utf8::decode(name), [](char32_t c) { return c >= 0x4E00 && c <= 0x9FA5; });
}

int costIn(std::string_view cityName) {
    return createFirmWindowClass::RankToFirmCost(GetCityData::RankByName(cityName));
}

std::string_view lackOfMeans(std::string_view cityName) {
    const int needed = createFirmWindowClass::RankToFirmNeedGongxian(GetCityData::RankByName(cityName));
    // Contribution is tested before money, so a player short of both hears only about
    // contribution. Having exactly the needed amount of either is enough.
    if (GongxianDataClass::FuGongxian(GetCityData::FuString(cityName)) < needed)
        return "贡献不足";
    return game().money < static_cast<float>(costIn(cityName)) ? "银两不足" : "";
}

} // namespace

namespace createFirmWindowClass {

int RankToFirmCost(std::string_view rank) {
    return staticData::createFirmCostOfRank(rank);
}

int RankToFirmNeedGongxian(std::string_view rank) {
    using namespace staticData;
    constexpr std::array needed{needFame1, needFame2, needFame3, needFame4, needFame5};
    // The position of the rank in cityRanks picks the figure, so both lists must keep the same
    // order. A position past the fifth gives 0 instead of reading outside the array.
    const auto index = static_cast<std::size_t>(std::ranges::find(cityRanks, rank) - cityRanks.begin());
    return index < needed.size() ? needed[index] : 0;
}

std::string suggestFirmName() {
    // The three lists must stay equally long, because the conditional needs them to have one
    // common type.
    return randomElement(speaks("CN") ? RandomFirmNameSC : speaks("TC") ? RandomFirmNameTC : RandomFirmNameEN);
}

} // namespace createFirmWindowClass

namespace FirmNameInputClass {

int longestName() {
    return speaks("CN") || speaks("TC") ? longestChineseName : longestLatinName;
}

std::string_view objectionTo(std::string_view name) {
    // A Linux desktop may have no way to type Chinese.
    if (speaks("CN") && engine::platform() != engine::Platform::Linux && !isAllChinese(name))
        return "只能输入中文";
    return isRivalsName(name) ? "存在重名" : "";
}

} // namespace FirmNameInputClass

namespace firmTool {

std::string_view firmRefusal(std::string_view cityName, std::string_view name) {
    // The name is judged before the means, so a player with a bad name and too little money is
    // told about the name first.
    if (name.empty())
        return "商号名不能为空";
    return isRivalsName(name) ? "存在重名" : lackOfMeans(cityName);
}

std::string_view branchRefusal(std::string_view cityName) {
    // The limit itself already refuses: with 3 branches of 3 allowed, a fourth is turned down
    // whatever the player can pay.
    if (dataToolClass::calCreateFirmNum() >= MaxFirmsNum())
        return "已到达商号数量开设上限（进行商号研学以提升上限）";
    return lackOfMeans(cityName);
}

void foundFirm(std::string_view cityName, std::string_view name) {
    foundBranch(cityName);
    game().firm = playerFirm;
    nameFirm(name);
}

void foundBranch(std::string_view cityName) {
    toolClass::addMoney(-costIn(cityName), moneyType::createShanghao);
    dataToolClass::findSelfFirmData(cityName).set(branch::establish, true);
    // The event tells the rest of the game that the set of branches has changed; it is queued once
    // the branch is marked.
    session().events.emplace_back(event::BranchesChanged{});
}

void nameFirm(std::string_view name) {
    game().selfFirm = withFirmSuffix(name);
}

} // namespace firmTool

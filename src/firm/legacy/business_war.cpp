/*
 * Holds the rules of a duel between a branch and a rival firm, apart from its display. The
 * branch's manager supplies one fighter and a table of ranges by rank the other. Once a winner is
 * known, `settleWar` sets the truce, queues the reports, may grant a prize and moves the branch's
 * caravans by a level. The order inside it matters, since the alerts are collected before their
 * window is opened.
 */
#include "firm/legacy/business_war.h"

#include "core/rules/caravan_data.h"
#include "core/rules/random_picks.h"
#include "core/rules/static_data.h"
#include "core/services/alerts.h"
#include "core/services/dialogue.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/person.h"
#include "core/state/session.h"
#include "family/rules/rare_treasures.h"
#include "firm/legacy/branch_caravans.h"
#include "firm/rules/firm_data.h"
#include "market/rules/warehouse_room.h"

#include <fmt/format.h>

using alertWindowClass::addNewAlert;
using engine::randomInt;
using LanguageData::blankTrans;

namespace ShangZhanWindowClass {
namespace {

constexpr int strengthPerDefence = 5;
constexpr int daysOfTruce = 365;
constexpr int fameInPlaceOfTreasure = 100;

/// The upper end is never drawn.
struct AbilityRange {
    int min;
    int max;
};

/// In the order of `firmTool::enemyFirmNameOrigin`.
constexpr std::array<AbilityRange, 5> enemyAbilities{{{5, 8}, {10, 15}, {20, 26}, {32, 38}, {44, 54}}};

// A rank that is not found gives the size of the rival table. `enymyFirm` reads through `at`, so
// such a rank ends in an exception and not in a read past the table.
std::size_t enemyIndex(const ShangZhanArgs& war) {
    using firmTool::enemyFirmNameOrigin;
    const auto origin = std::ranges::find(enemyFirmNameOrigin, war.enemyRank, &firmTool::RivalOrigin::rank);
    return static_cast<std::size_t>(origin - enemyFirmNameOrigin.begin());
}

void announcePrize(std::string_view prize, int amount) {
    addNewAlert(fmt::format("{0}：{1}{2}+{3}{4}", trans("额外收获"), trans(prize), blankTrans(), blankTrans(),
                            amount)); // not a key
}

void winFame(int amount) {
    announcePrize("商誉", amount);
    fameClass::changeFame(amount);
}

/// One victory in seven brings a prize, and one prize in five is a rare treasure.
void rollForPrize() {
    // The draw runs from 0 to 6. With the next draw, a treasure comes up in one victory of 35 and
    // fame in four of 35.
    if (randomInt(0, 7) != 0)
        return;
    if (randomInt(0, 5) != 0)
        return winFame(randomInt(10, 50));
    // A treasure needs room in the warehouse; when that is full, the player gets a fixed amount of
    // fame in its stead.
    if (WareHouseWindowClass::returnWarehouseUse() >= game().wareHouseMax)
        return winFame(fameInPlaceOfTreasure);
    const std::string_view treasure = randomElement(zhenBaoWindowClass::zhenBaoList);
    zhenBaoWindowClass::addZhenbao(treasure, 1, "warehouse");
    announcePrize(treasure, 1);
}

void changeCaravanLevels(std::string_view firmWarCity, bool plus) {
    // The first call moves the levels in the city at war. The second recounts shares and counts
    // for all cities, as a change in one branch can shift the shares of the others, and it earns
    // nothing.
    checkFirmMonthlyClass::checkFirmMonthly(firmWarCity, plus, false);
    checkFirmMonthlyClass::checkFirmMonthly("all", true, true);
}

} // namespace

// A defence of 30 gives 150 points of strength.
int Fighter::maxHP() const {
    return defence * strengthPerDefence;
}

int Fighter::critiRate() const {
    // The division is done in floating point because whole numbers would give 0 for values below
    // 1000. A value of 50 becomes 5 percent, and 1000 or more stays at 100.
    return std::min(100, toInt(static_cast<float>(crit) / 1000 * 100));
}

Fighter branchFighter(const ShangZhanArgs& war) {
    const Record manager = GetFirmData::branchManager(war.firmWarCity);
    // Without a manager the defaults of `Fighter` apply: attack 1, 5 points of strength and no
    // chance of a double blow.
    if (manager.empty())
        return {};
    const float factor = manager.get(person::skill) == "biancai" ? (staticData::biancaiAblity + 100) / 100 : 1;
    const auto ability = [&](Key<int> key) { return toInt(static_cast<float>(manager.get(key)) * factor); };
    return {ability(person::koucai), ability(person::guanli), ability(person::meili)};
}

Fighter initEntmyAttribute(const ShangZhanArgs& war) {
    const auto [min, max] = enemyAbilities.at(enemyIndex(war));
    // The three abilities are drawn separately on each call, so a duel must call this once and
    // keep the result.
    return {randomInt(min, max), randomInt(min, max), randomInt(min, max)};
}

std::string enymyFirm(const ShangZhanArgs& war) {
    return std::string(firmTool::enemyFirmNameOrigin.at(enemyIndex(war)).id);
}

void settleWar(bool won, const ShangZhanArgs& war) {
    game().firmWarDate = game().date + daysOfTruce;
    addNewAlert(won ? "您在商战中获胜了！" : "您在商战中输了！");
    addNewAlert(trans("商战前半") + blankTrans() + trans(war.firmWarCity) + blankTrans() +
                trans(won ? "商号的所有商队等级+1" : "商号的所有商队等级-1"));
    if (won)
        rollForPrize();
    // Set before the alerts open, so that the rival's words follow once they are done.
    session().notices.alertWindow.afterAlert = AfterAlert::openDialogue;
    alertWindowClass::openAlertWindow();
    peopleWindowClass::addNewPeopleSay(won ? "可恶，我居然输了，下次一定让你好看！" : "哼，早点认输不就好了",
                                       enymyFirm(war));
    won ? firmTool::allCaravanLevelPlus(war.firmWarCity) : firmTool::allCaravanLevelMinus(war.firmWarCity);
}

} // namespace ShangZhanWindowClass

void firmTool::allCaravanLevelPlus(std::string_view firmWarCity) {
    ShangZhanWindowClass::changeCaravanLevels(firmWarCity, true);
}

void firmTool::allCaravanLevelMinus(std::string_view firmWarCity) {
    ShangZhanWindowClass::changeCaravanLevels(firmWarCity, false);
}

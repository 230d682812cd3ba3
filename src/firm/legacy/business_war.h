#pragma once

#include <string>
#include <string_view>

/// A duel between a branch and a rival, for a level of the branch's caravans.
namespace ShangZhanWindowClass {

/// Which branch fights which rival. Nothing ever asked for another than these.
struct ShangZhanArgs {
    std::string firmWarCity = "zangke";
    /// Selects the rival and its strength.
    std::string enemyRank = "cun";
};

/// One side of the duel.
struct Fighter {
    int attack = 1;
    int defence = 1;
    int crit = 1;

    int maxHP() const;
    /// The chance of a double blow, in percent.
    int critiRate() const;
};

/// The branch fights with the abilities of its manager.
Fighter branchFighter(const ShangZhanArgs& war);
/// The rival's are drawn by its rank.
Fighter initEntmyAttribute(const ShangZhanArgs& war);
/// The rival's id.
std::string enymyFirm(const ShangZhanArgs& war);

/// Reports the outcome, gives the rival the last word, and moves the branch's caravans a level up or down.
void settleWar(bool won, const ShangZhanArgs& war);

} // namespace ShangZhanWindowClass

namespace firmTool {
/// Raises, or lowers, every caravan of the branch at war by one level.
void allCaravanLevelPlus(std::string_view firmWarCity);
void allCaravanLevelMinus(std::string_view firmWarCity);
} // namespace firmTool

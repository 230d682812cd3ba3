#pragma once

#include <string>

/// A duel between a branch and a rival, for a level of the branch's caravans.
namespace ShangZhanWindowClass {

inline std::string firmWarCity = "zangke";
/// Selects the rival and its strength.
inline std::string enemyRank = "cun";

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
Fighter branchFighter();
/// The rival's are drawn by its rank.
Fighter initEntmyAttribute();
/// The rival's id.
std::string enymyFirm();

/// Reports the outcome, gives the rival the last word, and moves the branch's caravans a level up or down.
void settleWar(bool won);

} // namespace ShangZhanWindowClass

namespace firmTool {
/// Raises, or lowers, every caravan of the branch at war by one level.
void allCaravanLevelPlus();
void allCaravanLevelMinus();
} // namespace firmTool

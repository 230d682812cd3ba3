#pragma once

#include "engine/scene/object.h"

#include <deque>
#include <map>
#include <random>
#include <string>

class Player;

namespace monkey {

/// Plays at random through a player's input, and throws a `play::Failure` when the game breaks.
/// It has its own source of chance, so that it does not disturb the game's.
class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed) : player_(player), chance_(seed) {}

    /// One action, and the checks that are due.
    void act();
    /// What it did last, oldest first.
    const std::deque<std::string>& trail() const { return trail_; }
    /// How many different controls it has used.
    std::size_t controlsUsed() const { return uses_.size(); }

private:
    void doSomething();
    void useControl();
    void tapCity();
    void pressKey();
    void findTheWayOut();
    engine::Object chooseControl();
    int below(int limit);
    void note(std::string action);

    Player& player_;
    std::mt19937_64 chance_;
    std::deque<std::string> trail_;
    std::map<std::string, int> uses_;
    int actions_ = 0;
};

} // namespace monkey

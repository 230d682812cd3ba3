/*
 * Draws whole and fractional numbers from a single generator, which starts from a random seed.
 * Both kinds of draw pass through choose, which prefers a scripted value, then the end of the
 * range that a bias asks for, and only then the generator. Scripted and biased draws do not
 * advance the generator.
 */
#include "engine/platform/random.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <random>
#include <stdexcept>

namespace engine {
namespace {

struct Chance {
    // The standard fixes this generator's output but not its distributions', so ranges are mapped by hand below.
    std::mt19937_64 generator{std::random_device{}()};
    std::deque<int> scriptedInts;
    std::deque<float> scriptedFloats;
    RandomBias bias = RandomBias::none;
};

Chance& chance() {
    static Chance instance;
    return instance;
}

// The value leaves the script before it is checked, so one that throws is used up. The script must
// not be empty.
template <typename Number>
Number takeScripted(std::deque<Number>& script, Number lowest, Number highest) {
    const Number value = script.front();
    script.pop_front();
    if (value < lowest || value > highest)
        throw std::logic_error(fmt::format("scripted random {} is not within {} to {}", value, lowest, highest));
    return value;
}

int drawInt(int lowest, int highest) {
    // Counted in 64 bits, since a wide range would overflow an int. From 3 to 7 the count is 5,
    // and a generator output of 13 gives 3 + 13 % 5 = 6.
    const auto count = static_cast<std::uint64_t>(std::int64_t{highest} - lowest + 1);
    return static_cast<int>(lowest + static_cast<std::int64_t>(chance().generator() % count));
}

float drawFloat(float lowest, float highest) {
    // The low 24 bits, divided by their largest value, give a share from exactly 0 to exactly 1,
    // so both ends can be drawn.
    constexpr std::uint64_t lastStep = (1 << 24) - 1;
    const double share = static_cast<double>(chance().generator() & lastStep) / lastStep;
    return static_cast<float>(std::lerp(double{lowest}, double{highest}, share));
}

template <typename Number>
Number choose(std::deque<Number>& script, Number lowest, Number highest, Number (*draw)(Number, Number)) {
    if (!script.empty())
        return takeScripted(script, lowest, highest);
    if (chance().bias != RandomBias::none)
        return chance().bias == RandomBias::lowest ? lowest : highest;
    return draw(lowest, highest);
}

} // namespace

int randomInt(int min, int max) {
    // Moves the excluded end one step towards min: 2 and 5 draw from 2 to 4, 5 and 2 draw from 3
    // to 5.
    const int last = max > min ? max - 1 : max < min ? max + 1 : min;
    return choose(chance().scriptedInts, std::min(min, last), std::max(min, last), drawInt);
}

float randomFloat(float min, float max) {
    return choose(chance().scriptedFloats, std::min(min, max), std::max(min, max), drawFloat);
}

void seedRandom(std::uint64_t seed) {
    // The new value has empty scripts and no bias, so seeding ends a bias as well.
    chance() = Chance{.generator = std::mt19937_64(seed)};
}

void scriptRandomInts(const std::vector<int>& values) {
    chance().scriptedInts.assign(values.begin(), values.end());
}

void scriptRandomFloats(const std::vector<float>& values) {
    chance().scriptedFloats.assign(values.begin(), values.end());
}

void biasRandom(RandomBias bias) {
    chance().bias = bias;
}

} // namespace engine

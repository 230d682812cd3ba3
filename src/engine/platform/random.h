#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// A whole number from `min` up to but not including `max`; `min` when they are equal.
/// With `max` below `min` the range runs downward and still leaves `max` out.
int randomInt(int min, int max);

/// A number from `min` to `max`, both ends included.
float randomFloat(float min, float max);

/// Restarts the game's one source of chance, so that the same draws follow, and drops any script.
void seedRandom(std::uint64_t seed);

/// For tests: the next calls of `randomInt` return these values, and then chance resumes.
/// A value outside the range of its draw throws, because the script no longer fits the rule.
void scriptRandomInts(const std::vector<int>& values);

/// For tests: the same for `randomFloat`.
void scriptRandomFloats(const std::vector<float>& values);

enum class RandomBias { none, lowest, highest };

/// For tests: makes every unscripted draw return one end of its range.
void biasRandom(RandomBias bias);

} // namespace engine

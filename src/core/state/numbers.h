#pragma once

#include <cstdint>
#include <limits>
#include <string>

/// The one way a fraction becomes an int: toward zero, saturating, 0 for NaN.
constexpr int toInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value >= Limits::max()) {
        return Limits::max();
    }
    if (value > Limits::min()) {
        return static_cast<int>(value);
    }
    return value <= Limits::min() ? Limits::min() : 0; // NaN fails every comparison
}
constexpr int toInt(float value) {
    return toInt(static_cast<double>(value));
}
/// A wide sum or product brought back into an int, saturating.
constexpr int toInt(std::int64_t value) {
    return toInt(static_cast<double>(value));
}

/// `toInt` for the bank's 64-bit figures.
std::int64_t toInt64(double value);

/// A sum that stops at the ends of the int range, for counters that only grow.
constexpr int saturatingAdd(int a, int b) {
    return toInt(std::int64_t{a} + b);
}

/// A product that stops at the ends of the int range.
constexpr int saturatingMultiply(int a, int b) {
    return toInt(std::int64_t{a} * b);
}

namespace MathClass {
/// Rounds to `PointNum` decimals, midpoints away from zero. The float is first read as a decimal of seven significant
/// digits, so 2.675f, which is stored a little below 2.675, gives 2.68.
float FloatPointNums(float Num, int PointNum);
} // namespace MathClass

/// The shortest form of a float, to seven significant digits and never with an exponent: "0.9", "37.5", "20".
std::string numberText(float value);
/// The same for a double, to fifteen significant digits.
std::string numberText(double value);
std::string numberText(int value);
std::string numberText(std::int64_t value);

/// Exactly `decimals` places, rounded as `MathClass::FloatPointNums` does: "2.50".
std::string fixedText(float value, int decimals);
std::string fixedText(double value, int decimals);

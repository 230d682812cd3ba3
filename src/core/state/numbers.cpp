/*
 * Numbers become text, and are rounded, by way of an exact decimal held in integers. `toDecimal`
 * reads a finite value to 7 or 15 significant digits, `roundAwayFromZero` optionally drops places,
 * and `toText` writes the result. NaN and the infinities must be turned aside before `toDecimal`,
 * as `shortest` and `fixed` do.
 */
#include "core/state/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

constexpr int floatDigits = 7;
constexpr int doubleDigits = 15;

std::int64_t powerOfTen(int exponent) {
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

/// An exact decimal number: `digits` x 10^`exponent`.
struct Decimal {
    bool negative = false;
    std::int64_t digits = 0;
    int exponent = 0;
};

/// The decimal of `significant` digits that lies nearest to a finite `value`.
Decimal toDecimal(double value, int significant) {
    std::array<char, 32> buffer{};
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(value),
                                    std::chars_format::scientific, significant - 1)
                          .ptr;
    Decimal result{.negative = value < 0};
    const char* next = buffer.data();
    for (; *next != 'e'; ++next) {
        if (*next != '.') {
            result.digits = result.digits * 10 + (*next - '0');
        }
    }
    // `std::from_chars` accepts a minus sign but no plus, so the plus is skipped by hand.
    std::from_chars(next + (next[1] == '+' ? 2 : 1), end, result.exponent);
    result.exponent -= significant - 1;
    return result;
}

// Adding half a unit before the division rounds midpoints up in size, as the sign is kept apart:
// 2675000 x 10^-6 to two decimals is (2675000 + 5000) / 10000 = 268, or 2.68.
Decimal roundAwayFromZero(Decimal number, int decimals) {
    const int dropped = -decimals - number.exponent;
    if (dropped > 0) {
        // The cap keeps the power within 64 bits. At 10^16 the half unit plus at most 15 digits
        // stays below the unit, so the result is still 0.
        const std::int64_t unit = powerOfTen(std::min(dropped, doubleDigits + 1));
        number.digits = (number.digits + unit / 2) / unit;
        number.exponent = -decimals;
    }
    return number;
}

/// Writes `number` with as few decimals as it needs, but at least `leastDecimals`.
std::string toText(Decimal number, int leastDecimals) {
    for (; number.exponent < -leastDecimals && number.digits % 10 == 0; ++number.exponent) {
        number.digits /= 10;
    }
    const int decimals = std::max(leastDecimals, -number.exponent);
    std::string text = std::to_string(number.digits);
    // Nonzero only for a positive exponent: 2000000 x 10^1 gets one more zero.
    const int zeros = number.exponent + decimals;
    text.append(static_cast<std::size_t>(zeros), '0');
    if (decimals > 0) {
        const auto places = static_cast<std::size_t>(decimals);
        // Pads so that a digit stands before the point: 5 with two places becomes "005", then
        // "0.05".
        text.insert(0, std::max(text.size(), places + 1) - text.size(), '0');
        text.insert(text.size() - places, 1, '.');
    }
    // A negative number that rounds to zero loses its sign: -0.001 to two places is "0.00".
    return number.negative && number.digits != 0 ? '-' + text : text;
}

std::string nonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value > 0 ? "Infinity" : "-Infinity";
}

std::string shortest(double value, int significant) {
    return std::isfinite(value) ? toText(toDecimal(value, significant), 0) : nonFiniteText(value);
}

std::string fixed(double value, int significant, int decimals) {
    if (!std::isfinite(value)) {
        return nonFiniteText(value);
    }
    return toText(roundAwayFromZero(toDecimal(value, significant), decimals), decimals);
}

} // namespace

std::int64_t toInt64(double value) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (std::isnan(value)) {
        return 0;
    }
    // As a double the maximum rounds up to 2^63, which no longer fits, hence `>=`.
    if (std::abs(value) >= static_cast<double>(Limits::max())) {
        return value > 0 ? Limits::max() : Limits::min();
    }
    return static_cast<std::int64_t>(value);
}

// Rounds through the text of `fixedText`, so the number and its printed form agree.
float MathClass::FloatPointNums(float Num, int PointNum) {
    if (!std::isfinite(Num)) {
        return Num;
    }
    const std::string text = fixedText(Num, PointNum);
    float rounded = Num;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded;
}

std::string numberText(float value) {
    return shortest(static_cast<double>(value), floatDigits);
}

std::string numberText(double value) {
    return shortest(value, doubleDigits);
}

std::string numberText(int value) {
    return std::to_string(value);
}

std::string numberText(std::int64_t value) {
    return std::to_string(value);
}

std::string fixedText(float value, int decimals) {
    return fixed(static_cast<double>(value), floatDigits, decimals);
}

std::string fixedText(double value, int decimals) {
    return fixed(value, doubleDigits, decimals);
}

/*
 * Pins down how floating-point numbers become integers, rounded floats and display text, mostly at
 * the edges: overflow, NaN, ties and negative zero.
 */
#include "core/state/numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

TEST(Numbers, FractionsBecomeIntsTowardZeroAndSaturate) {
    EXPECT_EQ(toInt(2.9F), 2);
    EXPECT_EQ(toInt(-2.9F), -2);
    // This float is 2^31, one more than INT_MAX, so it must be clamped; a bare cast would be
    // undefined.
    EXPECT_EQ(toInt(2147483648.0F), INT_MAX);
    EXPECT_EQ(toInt(-INFINITY), INT_MIN);
    EXPECT_EQ(toInt(NAN), 0);
    EXPECT_EQ(toInt64(1e19), INT64_MAX);
    EXPECT_EQ(toInt64(-5e9 - 0.5), -5'000'000'000);
    EXPECT_EQ(saturatingAdd(INT_MAX - 1, 5), INT_MAX);
    EXPECT_EQ(saturatingMultiply(100'000, -100'000), INT_MIN);
}

TEST(Numbers, RoundingTreatsAFloatAsItsSevenDigitDecimal) {
    const struct {
        float value;
        int decimals;
        // 2.675F is really about 2.67499995, yet it rounds up as its written decimal would. Ties
        // go away from zero, so -2.5 gives -3.
        float rounded;
    } cases[] = {{2.675F, 2, 2.68F}, {-1.005F, 2, -1.01F}, {2.5F, 0, 3},   {-2.5F, 0, -3}, {0.125F, 2, 0.13F},
                 {9.996F, 2, 10},    {0.004F, 2, 0},       {1e-30F, 3, 0}, {3e9F, 2, 3e9F}};
    for (const auto& [value, decimals, rounded] : cases) {
        EXPECT_EQ(MathClass::FloatPointNums(value, decimals), rounded) << value;
    }
}

TEST(Numbers, TextsHaveNoNoiseExponentOrNegativeZero) {
    // The product is about 0.90000004 as a float.
    EXPECT_EQ(numberText(0.3F * 3), "0.9");
    EXPECT_EQ(numberText(-37.5F), "-37.5");
    EXPECT_EQ(numberText(20.0F), "20");
    EXPECT_EQ(numberText(-0.0F), "0");
    EXPECT_EQ(numberText(1e9F), "1000000000");
    EXPECT_EQ(numberText(0.00005F), "0.00005");
    EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(fixedText(2.5F, 2), "2.50");
    // Rounding to one decimal leaves -0.0, whose sign is dropped.
    EXPECT_EQ(fixedText(-0.04F, 1), "0.0");
    EXPECT_EQ(fixedText(12'000'000.0F, 1), "12000000.0");
}

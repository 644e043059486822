/*
 * Checks the numeric helpers in tk: half-to-even rounding, range-checked and saturating
 * conversions to fixed-width integers, rounding a float to a count of decimals, reading the number
 * at the start of a text and writing the shortest text for a number. Each table of cases is run
 * through EXPECT_EQ, with the input streamed as the failure message. The round-trip test ties
 * NumberText and LeadingNumber together: text written by one must read back as the same value
 * through the other.
 */
#include "toolkit/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// A half goes to the even neighbour on both signs: 2.5 gives 2 and -1.5 gives -2. A value only
// near a half, such as 0.49999999, rounds normally. 1e15 + 0.5 is still exact in a double because
// the spacing there is 0.125, so it is a true half and goes to the even 1e15.
TEST(RoundHalfEven, RoundsToNearestWithHalvesToEven) {
    struct Case {
        double in, out;
    };
    // clang-format off
    const Case cases[] = {{2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {0.49999999, 0},
                          {1000.5, 1000}, {1001.5, 1002}, {2.25, 2}, {2.75, 3}, {-2.75, -3},
                          {7, 7}, {1e15 + 0.5, 1e15}};
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(tk::RoundHalfEven(c.in), c.out) << c.in;
}

TEST(IntegerConversion, RoundsAndChecksTheRange) {
    // The range is checked after rounding. 32767.4 rounds to 32767 and fits. 32767.5 rounds to the
    // even 32768, one past the top, so it throws. NaN and infinity throw the same overflow_error.
    EXPECT_EQ(tk::ToInt16(32767.4), 32767);
    EXPECT_EQ(tk::ToInt16(-32768.5), -32768);  // the half goes to the even -32768
    EXPECT_EQ(tk::ToInt16(2.5), 2);
    EXPECT_THROW(tk::ToInt16(32767.5), std::overflow_error);
    EXPECT_THROW(tk::ToInt16(-32769), std::overflow_error);
    EXPECT_THROW(tk::ToInt16(std::nan("")), std::overflow_error);
    EXPECT_THROW(tk::ToInt16(std::numeric_limits<double>::infinity()), std::overflow_error);
    EXPECT_EQ(tk::ToInt32(2147483647.0), 2147483647);
    // -3.5 lies between -4 and -3, and the half goes to the even -4. At the top, 2147483647.5
    // rounds to 2147483648 and throws.
    EXPECT_EQ(tk::ToInt32(-3.5), -4);
    EXPECT_THROW(tk::ToInt32(2147483647.5), std::overflow_error);
    EXPECT_THROW(tk::ToInt32(-2147483649.0), std::overflow_error);
}

// Floor is taken before the range check. -0.5 floors to -1, and -32768.1 floors to -32769, which
// is below the int16 range and throws.
TEST(IntegerConversion, FloorTakesTheLargestIntegerNotAbove) {
    EXPECT_EQ(tk::FloorInt16(2.9), 2);
    EXPECT_EQ(tk::FloorInt16(-0.5), -1);
    EXPECT_EQ(tk::FloorInt16(-32768.0), -32768);
    EXPECT_THROW(tk::FloorInt16(-32768.1), std::overflow_error);
    EXPECT_THROW(tk::FloorInt16(32768.0), std::overflow_error);
}

// Out-of-range results clamp to the type's limits and NaN gives 0. 32767.5 rounds to 32768, which
// clamps for int16 but stays exact for int64. Doubles just below 2^63 are spaced 1024 apart, so
// kTwo63 - 1024 is exact and equals I64::max() - 1023. 2^63 itself is one past I64::max() and
// clamps.
TEST(SaturatingConversion, RoundsHalvesToEvenAndHoldsTheLimits) {
    using I16 = std::numeric_limits<int16_t>;
    using I64 = std::numeric_limits<int64_t>;
    constexpr double kTwo63 = 9223372036854775808.0;
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        double in;
        int16_t as16;
        int64_t as64;
    };
    // clang-format off
    const Case cases[] = {
        {2.5, 2, 2},                                   {3.5, 4, 4},
        {-2.5, -2, -2},                                {-0.4, 0, 0},
        {32766.5, 32766, 32766},                       {32767.5, I16::max(), 32768},
        {-32768.5, -32768, -32768},                    {-32769.5, I16::min(), -32770},
        {kTwo63 - 1024, I16::max(), I64::max() - 1023}, {kTwo63, I16::max(), I64::max()},
        {-kTwo63, I16::min(), I64::min()},             {-1e300, I16::min(), I64::min()},
        {kInf, I16::max(), I64::max()},                {-kInf, I16::min(), I64::min()},
        {std::nan(""), 0, 0}};
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(tk::SaturateInt16(c.in), c.as16) << c.in;
        EXPECT_EQ(tk::SaturateInt64(c.in), c.as64) << c.in;
    }
}

// SaturateInt32 clamps an int64 to the int32 range. AddSaturated adds an int32 to an int64 total
// and clamps at the int64 limits, in both directions.
TEST(SaturatingConversion, NarrowsAndAddsWithinTheLimits) {
    using I32 = std::numeric_limits<int32_t>;
    using I64 = std::numeric_limits<int64_t>;
    struct Narrow {
        int64_t in;
        int32_t out;
    };
    const Narrow narrows[] = {{-5, -5},
                              {I32::max(), I32::max()},
                              {int64_t{I32::max()} + 1, I32::max()},
                              {I32::min(), I32::min()},
                              {int64_t{I32::min()} - 1, I32::min()},
                              {I64::max(), I32::max()},
                              {I64::min(), I32::min()}};
    for (const auto& c : narrows) EXPECT_EQ(tk::SaturateInt32(c.in), c.out) << c.in;

    struct Sum {
        int64_t total;
        int32_t add;
        int64_t out;
    };
    const Sum sums[] = {{5, -7, -2},
                        {I64::max() - 1, 1, I64::max()},
                        {I64::max() - 1, 2, I64::max()},
                        {I64::max(), I32::max(), I64::max()},
                        {I64::max(), -1, I64::max() - 1},
                        {I64::min() + 1, -1, I64::min()},
                        {I64::min() + 1, -2, I64::min()},
                        {I64::min(), I32::min(), I64::min()},
                        {I64::min(), 1, I64::min() + 1}};
    for (const auto& c : sums)
        EXPECT_EQ(tk::AddSaturated(c.total, c.add), c.out) << c.total << " + " << c.add;
}

// Per the test name, the half is judged on the decimal value. So 2.675f to 2 places gives 2.68 (7
// is odd), 2.665f gives 2.66 and 0.125f gives 0.12, while 0.1251f is past the half and gives 0.13.
// 9.9996f carries up to 10. EXPECT_EQ compares floats with ==, so -0.0f passes against 0 and the
// sign is not checked.
TEST(RoundDecimals, HalvesOfTheDecimalValueGoToEven) {
    struct Case {
        float in;
        int decimals;
        float out;
    };
    // clang-format off
    const Case cases[] = {
        {2.5f, 0, 2.0f},        {3.5f, 0, 4.0f},        {12.3456f, 3, 12.346f}, {0.5f, 3, 0.5f},
        {2.675f, 2, 2.68f},     {2.665f, 2, 2.66f},     {0.125f, 2, 0.12f},     {0.1251f, 2, 0.13f},
        {9.9996f, 3, 10.0f},    {-1.2345f, 3, -1.234f}, {-0.5f, 0, -0.0f},      {7.0f, 3, 7.0f},
        {59.9995f, 3, 60.0f},   {123456.78f, 1, 123456.8f}};
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(tk::RoundDecimals(c.in, c.decimals), c.out) << c.in << " to " << c.decimals;
}

// Leading blanks and tabs are skipped and the longest numeric prefix is read; text with no number
// gives 0. An exponent with no digits ("3e", "4e+") is dropped. A comma ends the number, so "1,5"
// gives 1. 1e-400 underflows to 0.
TEST(LeadingNumber, ReadsTheNumberAtTheStartOfTheText) {
    struct Case {
        const char* text;
        double value;
    };
    // clang-format off
    const Case cases[] = {{"12abc", 12},     {"abc", 0},       {"", 0},          {"  42", 42},
                          {"-3", -3},        {"+7", 7},        {"12.5 s", 12.5}, {".5", 0.5},
                          {"-.25", -0.25},   {"1e3x", 1000},   {"2E-2", 0.02},   {"3e", 3},
                          {"4e+", 4},        {"-", 0},         {".", 0},         {"0", 0},
                          {"51697831", 51697831}, {"1,5", 1}, {"\t 8", 8},     {"1e-400", 0}};
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(tk::LeadingNumber(c.text), c.value) << '"' << c.text << '"';
    // An exponent too large for a double gives infinity of the matching sign, not 0 and not an
    // error.
    EXPECT_EQ(tk::LeadingNumber("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(tk::LeadingNumber("-1e400"), -std::numeric_limits<double>::infinity());
}

// Integral values are written with no decimal point or exponent, even 16777216 (2^24) and
// 999999999999999. Negative zero is written as "0", without a sign.
TEST(NumberText, WritesTheShortestText) {
    EXPECT_EQ(tk::NumberText(int64_t{0}), "0");
    EXPECT_EQ(tk::NumberText(int64_t{-1234567}), "-1234567");
    EXPECT_EQ(tk::NumberText(12.346f), "12.346");
    EXPECT_EQ(tk::NumberText(0.5f), "0.5");
    EXPECT_EQ(tk::NumberText(7.0f), "7");
    EXPECT_EQ(tk::NumberText(-0.0f), "0");
    EXPECT_EQ(tk::NumberText(0.1f), "0.1");
    EXPECT_EQ(tk::NumberText(16777216.0f), "16777216");
    EXPECT_EQ(tk::NumberText(51697831.0), "51697831");
    EXPECT_EQ(tk::NumberText(999999999999999.0), "999999999999999");
    EXPECT_EQ(tk::NumberText(0.1), "0.1");
    EXPECT_EQ(tk::NumberText(-2.25), "-2.25");
}

// The float text is read back as a double and then narrowed to float, so the text must be close
// enough to land on the same float. 3.4e38f sits near the float maximum.
TEST(NumberText, ReadsBackAsTheSameNumber) {
    for (float f : {0.3f, 1.0f / 3.0f, 123.456f, 1e-5f, 3.4e38f})
        EXPECT_EQ(float(tk::LeadingNumber(tk::NumberText(f))), f) << tk::NumberText(f);
    for (double d : {0.3, 1.0 / 3.0, 1e300, 2e-300})
        EXPECT_EQ(tk::LeadingNumber(tk::NumberText(d)), d) << tk::NumberText(d);
}

// A non-negative value gets a blank where the sign would go, and every value gets one trailing
// blank.
TEST(PrintedNumber, HasASignPlaceAndATrailingBlank) {
    EXPECT_EQ(tk::PrintedNumber(12), " 12 ");
    EXPECT_EQ(tk::PrintedNumber(0), " 0 ");
    EXPECT_EQ(tk::PrintedNumber(-3), "-3 ");
}

}  // namespace

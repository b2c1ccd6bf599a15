/*
 * Checks number formatting through tables of values, format strings and expected texts, first for
 * single numbers and then for composite strings with placeholders. The decimal and group
 * separators come from a current culture that is shared state, so the test that changes it has to
 * put it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Culture.h"
#include "engine/NumberFormat.h"

using namespace engine;

namespace {
struct Case {
    float value;
    const char* spec;
    const char* expected;
};

// Puts the invariant culture back when the scope ends, even if an assertion leaves the test early;
// otherwise later tests would see German separators.
struct CultureGuard {
    ~CultureGuard() { CultureInfo::SetCurrent(CultureInfo::Invariant()); }
};
} // namespace

TEST(NumberFormatTest, FloatsRoundToSevenDigitsThenHalvesAwayFromZero) {
    // The nearest float to 1.005 lies slightly below it. Rounding to seven digits first gives
    // 1.005, and the half then goes up to 1.01; rounding the raw value would give 1. A negative
    // number that rounds to zero, such as -0.01 with F1, loses its sign.
    const Case cases[] = {
        {2.5f, "F0", "3"},
        {0.25f, "F1", "0.3"},
        {1.005f, "0.##", "1.01"},
        {999.999f, "0.##", "1000"},
        {-2.5f, "F0", "-3"},
        {0.0f, "F1", "0.0"},
        {-0.01f, "F1", "0.0"},
        {1234.5f, "F2", "1234.50"},
        {1234567.0f, "N0", "1,234,567"},
        {3.14159f, "0.0", "3.1"},
        {12.0f, "0.##", "12"},
        {0.1f, "", "0.1"},
        {1.0f / 3.0f, "", "0.3333333"},
        {1e7f, "", "1E+07"},
        {0.5f, "0", "1"},
        {1.5f, "0.##x", "1.5x"},
        {7.0f, "#,##0", "7"},
        {1e20f, "F0", "100000000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.spec), c.expected) << c.value << " " << c.spec;
}

TEST(NumberFormatTest, IntegersAndNonFinite) {
    EXPECT_EQ(FormatNumber(42LL, "D4"), "0042");
    EXPECT_EQ(FormatNumber(-7LL, ""), "-7");
    EXPECT_EQ(FormatNumber(5LL, "F2"), "5.00");
    EXPECT_EQ(FormatNumber(std::numeric_limits<float>::infinity(), "F1"), "Infinity");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<float>::infinity(), "0.##"), "-Infinity");
    EXPECT_EQ(FormatNumber(std::nanf(""), "F1"), "NaN");
}

TEST(NumberFormatTest, CompositeFormats) {
    EXPECT_EQ(Format("{0:F2}s", 1.5f), "1.50s");
    EXPECT_EQ(Format("Collect! x{0}", 3), "Collect! x3");
    EXPECT_EQ(Format("{0:0.##}{1}", 1.005f, "K"), "1.01K");
    // Doubled braces stand for literal ones, so the text reads as a brace, the placeholder {0},
    // and a closing brace.
    EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
    EXPECT_EQ(Format("[{0,4}]", 7), "[   7]");
    // An index beyond the arguments, an unclosed placeholder and an unknown format letter all
    // throw instead of giving partial text.
    EXPECT_THROW(Format("{1}", 1), std::invalid_argument);
    EXPECT_THROW(Format("{0", 1), std::invalid_argument);
    EXPECT_THROW(Format("{0:Q}", 1.0f), std::invalid_argument);
}

TEST(NumberFormatTest, DecimalSeparatorFollowsCurrentCulture) {
    CultureGuard guard;
    CultureInfo::SetCurrent(CultureInfo::FromName("de-DE"));
    EXPECT_EQ(Format("{0:F1}", 2.25f), "2,3");
    EXPECT_EQ(FormatNumber(1234567.0f, "N0"), "1.234.567");
    CultureInfo::SetCurrent(CultureInfo::Invariant());
    EXPECT_EQ(Format("{0:F1}", 2.25f), "2.3");
}

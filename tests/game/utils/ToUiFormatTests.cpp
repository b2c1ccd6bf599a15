/*
 * Pins the text that ToUiFormat gives for amounts, first for a table of finite values and then for
 * infinity, NaN and a culture with a decimal comma.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Modules/Utils/FloatToUiExtension.h"
#include "engine/Culture.h"

TEST(ToUiFormatTest, CompactAmounts) {
    // The unit is chosen before rounding, so 999999 stays in thousands and rounds up to 1000K.
    // Halves round away from zero (0.25 to 0.3, 2.5 to 3), and the negative -1500 gets no unit.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0"},
        {0.5f, "0.5"},
        {0.25f, "0.3"},
        {1.0f, "1"},
        {2.5f, "3"},
        {999.4f, "999"},
        {1000.0f, "1K"},
        {1005.0f, "1.01K"},
        {1500.0f, "1.5K"},
        {1250.0f, "1.25K"},
        {999999.0f, "1000K"},
        {1000000.0f, "1M"},
        {1234567.0f, "1.23M"},
        {2.5e12f, "2.5T"},
        {-1500.0f, "-1500"},
        {4e15f, "4000T"},
        {1e30f, "1000000000000000000T"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToUiFormat(c.value), c.text) << c.value;
}

TEST(ToUiFormatTest, NonFiniteAmountsGiveTextAndUseCultureSeparator) {
    EXPECT_EQ(ToUiFormat(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(ToUiFormat(std::nanf("")), "NaN");
    engine::CultureInfo::SetCurrent(engine::CultureInfo::FromName("de-DE"));
    EXPECT_EQ(ToUiFormat(1500.0f), "1,5K");
    EXPECT_EQ(ToUiFormat(0.5f), "0,5");
    // The current culture outlives the test, so it is put back for tests that expect a decimal
    // point.
    engine::CultureInfo::SetCurrent(engine::CultureInfo::Invariant());
}

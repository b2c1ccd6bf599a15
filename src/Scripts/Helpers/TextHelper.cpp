/*
 * Turns amounts, heights, shares and time spans into label text. Currency and reward amounts go
 * through ToUiFormat whatever their type argument says, while heights, percentages and times use
 * engine::Format with a fixed number of decimals. The functions keep no state between calls.
 */
#include "Scripts/Helpers/TextHelper.h"

#include <cmath>

#include "Modules/Utils/FloatToUiExtension.h"
#include "Scripts/Data/Reward.h"
#include "Scripts/Helpers/ConvertHelper.h"
#include "engine/NumberFormat.h"

std::string TextHelper::FormatCurrency(float value, CurrencyID) {
    return ToUiFormat(value);
}

std::string TextHelper::FormatCurrency(int value, CurrencyID) {
    return ToUiFormat(static_cast<float>(value));
}

std::string TextHelper::FormatReward(float value, RewardType) {
    return ToUiFormat(value);
}

std::string TextHelper::FormatReward(const Reward& reward) {
    return ToUiFormat(reward.amount);
}

std::string TextHelper::FormatHeight(float value) {
    return engine::Format("{0:F1}ft", ConvertHelper::MeterToFeet(value));
}

std::string TextHelper::ToPercentageString(float value) {
    return engine::Format("{0:F0}%", value * 100);
}

std::string TextHelper::FormatTime(float sec, bool withLetters) {
    // A time span keeps whole seconds of at most a day's remainder; NaN counts as 0.
    double seconds = std::isnan(sec) ? 0.0 : std::max(static_cast<double>(sec), 0.0);
    // Flooring comes before the day remainder: 90061.7 becomes 90061, then 3661, shown as 1 hour,
    // 1 minute and 1 second. For infinity fmod would return NaN, whose conversion to an integer is
    // undefined, so it counts as 0.
    long long whole =
        std::isfinite(seconds) ? static_cast<long long>(std::fmod(std::floor(seconds), 86400.0)) : 0;
    long long h = whole / 3600;
    long long m = whole / 60 % 60;
    long long s = whole % 60;
    std::string text;
    if (h > 0)
        text += engine::Format(withLetters ? "{0:F2}h " : "{0:F2} : ", h);
    if (m > 0)
        text += engine::Format(withLetters ? "{0:F2}m " : "{0:F2} : ", m);
    // Added even when 0, so the text is never empty.
    text += engine::Format(withLetters ? "{0:F2}s " : "{0:F2} ", s);
    return text;
}

std::string TextHelper::ToNumberEnding(int number) {
    switch (number) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

#pragma once
#include <string>

#include "Scripts/Data/Enums/CurrencyID.h"
#include "Scripts/Data/Enums/RewardType.h"

struct Reward;

// Texts of amounts, heights, percentages and times.
class TextHelper {
public:
    // ToUiFormat of the value; the currency does not change the text.
    static std::string FormatCurrency(float value, CurrencyID currencyID);
    static std::string FormatCurrency(int value, CurrencyID currencyID);
    static std::string FormatReward(float value, RewardType rewardType);
    static std::string FormatReward(const Reward& reward);
    // Metres shown in feet with one decimal: "32.8ft".
    static std::string FormatHeight(float value);
    // 0.25 gives "25%".
    static std::string ToPercentageString(float value);
    // "1.00h 2.00m 5.00s " with letters, "1.00 : 2.00 : 5.00 " without; whole days are dropped
    // and hours and minutes are left out while they are 0.
    static std::string FormatTime(float sec, bool withLetters);
    // "st", "nd", "rd" for 1, 2, 3, else "th".
    static std::string ToNumberEnding(int number);
};

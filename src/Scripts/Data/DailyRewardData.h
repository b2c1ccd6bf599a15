#pragma once
#include <string>

#include "Scripts/Data/SavedRecordJson.h"

struct DailyRewardData {
    int dayCounter = 1;
    bool claimedToday = false;
    // A date in the device's culture; empty until the daily reward sets it.
    std::string todayDate;
};
DEFINE_SAVED_RECORD(DailyRewardData, dayCounter, claimedToday, todayDate)

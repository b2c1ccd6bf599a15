#pragma once
#include <ctime>
#include <string>
#include <vector>

#include "engine/TestHost.h"
#include "sdk/Common/SdkEventLog.h"

namespace periphery_test {

// The device clock's seconds for a local date and time in the machine's time zone.
inline double LocalSeconds(int year, int month, int day, int hour, int minute, int second = 0) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return static_cast<double>(std::mktime(&tm));
}

// The calls one stand-in received, oldest first.
inline std::vector<engine::Json> Calls(const std::string& service, const std::string& call) {
    return sdk::SdkEventLog::ReadAll(service, call);
}

} // namespace periphery_test

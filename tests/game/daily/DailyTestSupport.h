#pragma once
#include <cstdlib>
#include <ctime>
#include <string>

// Local midnights depend on the zone: each test names the zone it runs in.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const std::string& zone) {
        const char* previous = std::getenv("TZ");
        _had = previous != nullptr;
        if (_had)
            _previous = previous;
        setenv("TZ", zone.c_str(), 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (_had)
            setenv("TZ", _previous.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    bool _had = false;
    std::string _previous;
};

// 2027-01-01T00:00:00Z, where test hosts start their wall clock.
inline constexpr double NewYear2027 = 1798761600.0;
inline constexpr double Day = 86400.0;

/*
 * Writes a preference file by hand with one integer entry, starts a host on it and checks both the
 * value read and whether a warning was logged. Numbers beyond the range of int must come back as
 * the nearest limit, not wrapped round.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/TestHost.h"

using namespace engine;

TEST(PreferenceIntegerTest, AStoredIntOutOfRangeIsWarnedAboutAndKeptNearest) {
    constexpr int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
    struct Case {
        const char* stored;
        int read;
        bool warned;
    };
    // A warning is due only when the value had to change: 7.0 is whole and reads as 7 silently,
    // while 7.5 loses its fraction and warns.
    const Case cases[] = {
        {"2147483647", top, false},
        {"-2147483648", bottom, false},
        {"2147483648", top, true},
        {"4294967301", top, true}, // would wrap round to 5
        {"-2147483649", bottom, true},
        {"18446744073709551615", top, true},
        {"1e30", top, true},
        {"7.0", 7, false},
        {"7.5", 7, true},
    };
    const auto dir = std::filesystem::temp_directory_path() /
                     ("lg-prefs-int-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        WriteFileAtomically(dir / "prefs.json",
                            std::string(R"({"LaunchCount":{"type":"int","value":)") + c.stored + "}}");
        // Captures from before the host starts, so a warning counts whether it comes while loading
        // or from GetInt.
        LogCapture log;
        TestHost::Options options;
        options.dataDir = dir;
        TestHost host(options);
        EXPECT_EQ(PlayerPrefs::GetInt("LaunchCount"), c.read) << c.stored;
        EXPECT_EQ(log.Contains(LogLevel::Warning, "\"LaunchCount\" holds"), c.warned) << c.stored;
    }
    std::filesystem::remove_all(dir);
}

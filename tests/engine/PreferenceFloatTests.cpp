/*
 * Writes a preference file by hand for each case, starts a host on its folder and checks both the
 * float read back and whether a warning was logged. The log capture opens before the host, so a
 * warning given while the file loads is caught as well as one given on reading.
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

TEST(PreferenceFloatTest, AStoredFloatBeyondTheRangeIsWarnedAboutAndKeptNearest) {
    constexpr float top = std::numeric_limits<float>::max();
    struct Case {
        const char* stored;
        float read;
        bool warned;
    };
    // As a double, 3.4028235e38 lies slightly above the largest float but rounds to it, so it
    // passes without a warning; 1e39 is beyond rounding and is clamped.
    const Case cases[] = {
        {"1.5", 1.5f, false},
        {"3.4028235e38", top, false}, // the largest float as another runtime writes it
        {"-3.4028235e38", -top, false},
        {"1e39", top, true},
        {"-1e300", -top, true},
        {"7", 7.0f, false},
    };
    const auto dir = std::filesystem::temp_directory_path() /
                     ("lg-prefs-float-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        WriteFileAtomically(dir / "prefs.json",
                            std::string(R"({"savedSecondsKey":{"type":"float","value":)") + c.stored + "}}");
        LogCapture log;
        TestHost::Options options;
        options.dataDir = dir;
        TestHost host(options);
        EXPECT_EQ(PlayerPrefs::GetFloat("savedSecondsKey"), c.read) << c.stored;
        EXPECT_EQ(log.Contains(LogLevel::Warning, "\"savedSecondsKey\" holds"), c.warned) << c.stored;
    }
    std::filesystem::remove_all(dir);
}

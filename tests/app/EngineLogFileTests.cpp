/*
 * Checks where engine log lines go while an EngineLogFile is alive: all to engine.log in its
 * folder, and to the console either warnings and errors or, when verbose, everything. Each log
 * lives in an inner block so that its destructor has run before the results are read. A temporary
 * file plays the console.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "app/EngineLogFile.h"
#include "engine/Log.h"

namespace {
// A missing file reads as an empty string, just like an empty one.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream was last written to, so it must be flushed and rewound before reading. Lines longer
// than the buffer arrive in pieces and are joined again.
std::string ReadBack(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, file))
        text += buffer;
    return text;
}

void WriteOneOfEach() {
    engine::Log::Info("[SDKes] GameAnalytics Initilize");
    engine::Log::Warning("There is no holder for 7");
    engine::Log::Error("Nothing to save");
}

class EngineLogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only a name is chosen here; creating the folder is left to EngineLogFile.
        folder = std::filesystem::temp_directory_path() /
                 ("lg-engine-log-" + std::to_string(std::random_device{}()));
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        std::fclose(console);
    }
    std::filesystem::path folder;
    std::FILE* console = std::tmpfile();
};

const std::string WholeLog =
    "[SDKes] GameAnalytics Initilize\nwarning: There is no holder for 7\nerror: Nothing to save\n";
} // namespace

TEST_F(EngineLogFileTest, EveryLineGoesToTheFileAndOnlyWarningsAndErrorsToTheConsole) {
    {
        app::EngineLogFile log(folder, false, console);
        WriteOneOfEach();
    }
    // Equality also proves the prefixes: none for information, and one each for warnings and
    // errors.
    EXPECT_EQ(ReadFile(folder / "engine.log"), WholeLog);
    EXPECT_EQ(ReadBack(console), "warning: There is no holder for 7\nerror: Nothing to save\n");
}

TEST_F(EngineLogFileTest, VerboseEchoesTheWholeLogAndEachSessionStartsAfresh) {
    {
        std::FILE* quiet = std::tmpfile();
        app::EngineLogFile earlier(folder, false, quiet);
        engine::Log::Info("an earlier session");
        std::fclose(quiet);
    }
    {
        app::EngineLogFile log(folder, true, console);
        WriteOneOfEach();
    }
    EXPECT_EQ(ReadFile(folder / "engine.log"), WholeLog);
    EXPECT_EQ(ReadBack(console), WholeLog);
}

TEST_F(EngineLogFileTest, TheLogIsGivenBackWhenTheSessionEnds) {
    // Installed before the log file takes over, so it can show that the previous receiver gets
    // lines again.
    engine::LogCapture capture;
    { app::EngineLogFile log(folder, false, console); }
    engine::Log::Info("after the session");
    EXPECT_TRUE(capture.Contains("after the session"));
    EXPECT_EQ(ReadFile(folder / "engine.log"), "");
}

/*
 * Runs app::EngineLogFile sessions on a temporary folder and compares what reached engine.log with
 * what reached the console. The console is a std::tmpfile handed to the session, which ReadBack
 * reads afterwards. WriteOneOfEach logs one line of each level and WholeLog is the text those
 * lines must give, so the tests can compare exact text. The sessions stand in braces of their own,
 * so the log is read only after the session has ended.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "app/EngineLogFile.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"

namespace {
// A missing file reads as empty text, the same as an empty one.
std::string ReadFile(const std::filesystem::path& path) {
    return engine::ReadWholeFile(path).value_or("");
}

// The stream was last written to, so it has to be flushed and repositioned before reading. Lines
// longer than 255 characters arrive in pieces and are joined again.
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

// Information lines carry no prefix; warnings and errors do.
const std::string WholeLog =
    "[SDKes] GameAnalytics Initilize\nwarning: There is no holder for 7\nerror: Nothing to save\n";
} // namespace

TEST_F(EngineLogFileTest, EveryLineGoesToTheFileAndOnlyWarningsAndErrorsToTheConsole) {
    {
        app::EngineLogFile log(folder, false, console);
        WriteOneOfEach();
    }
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
    // Exact equality also shows that the earlier session's line is gone.
    EXPECT_EQ(ReadFile(folder / "engine.log"), WholeLog);
    EXPECT_EQ(ReadBack(console), WholeLog);
}

TEST_F(EngineLogFileTest, TheLogIsGivenBackWhenTheSessionEnds) {
    // The capture is in place before the session starts, so the session has to hand logging back
    // to it, not merely stop.
    engine::LogCapture capture;
    { app::EngineLogFile log(folder, false, console); }
    engine::Log::Info("after the session");
    EXPECT_TRUE(capture.Contains("after the session"));
    EXPECT_EQ(ReadFile(folder / "engine.log"), "");
}

// Whatever is in the log's place, the game runs, writes through nothing and says so.
TEST_F(EngineLogFileTest, ALinkHardLinkFifoOrFolderInTheLogsPlaceIsLeftAloneAndTheLogGoesToTheConsole) {
    // Lies beside the folder, not in it, so clearing the folder between cases leaves it and the
    // test removes it at the end.
    const std::filesystem::path outside = folder.string() + "-outside.txt";
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path& log)> put;
        std::filesystem::path target; // a file the link leads to, which must keep its text
        bool hardLink = false;        // the log's name is a second name of that file
    } cases[] = {
        {"a link to a file of the folder",
         [&](const std::filesystem::path& log) {
             engine::WriteFileAtomically(folder / "data.json", "ours");
             std::filesystem::create_symlink(folder / "data.json", log);
         },
         folder / "data.json"},
        {"a link out of the folder",
         [&](const std::filesystem::path& log) {
             engine::WriteFileAtomically(outside, "ours");
             std::filesystem::create_symlink(outside, log);
         },
         outside},
        {"a second name of a file of the folder",
         [&](const std::filesystem::path& log) {
             engine::WriteFileAtomically(folder / "data.json", "ours");
             std::filesystem::create_hard_link(folder / "data.json", log);
         },
         folder / "data.json", true},
        {"a second name of a file out of the folder",
         [&](const std::filesystem::path& log) {
             engine::WriteFileAtomically(outside, "ours");
             std::filesystem::create_hard_link(outside, log);
         },
         outside, true},
        {"a FIFO", [](const std::filesystem::path& log) { ASSERT_EQ(::mkfifo(log.c_str(), 0644), 0); }, {}},
        {"a folder",
         [](const std::filesystem::path& log) { std::filesystem::create_directories(log / "inside"); },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const auto log = folder / "engine.log";
        c.put(log);
        std::FILE* shown = std::tmpfile();
        {
            app::EngineLogFile file(folder, false, shown);
            WriteOneOfEach();
        }
        const std::string console = ReadBack(shown);
        std::fclose(shown);
        // rfind from position 0 matches only at the start, so the warning must come before any
        // logged line.
        EXPECT_EQ(console.rfind("warning: cannot write " + log.string() + ": ", 0), 0u) << console;
        // With no file to hold it, the information line reaches the console too, although verbose
        // is off.
        EXPECT_NE(console.find(WholeLog), std::string::npos) << console;
        if (!c.target.empty()) {
            // A symbolic link must still be one; a hard link never was one, so there the text
            // below tells whether the file was written to.
            EXPECT_EQ(std::filesystem::is_symlink(log), !c.hardLink);
            EXPECT_EQ(ReadFile(c.target), "ours");
        } else {
            // The FIFO or folder must not have been replaced by a log file.
            EXPECT_FALSE(std::filesystem::is_regular_file(log));
        }
    }
    std::filesystem::remove(outside);
}

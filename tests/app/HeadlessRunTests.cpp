/*
 * Calls app::RunHeadless inside the test process and judges it by its exit code, its captured
 * output and the files it leaves. Errors and warnings are looked for on standard error, the
 * session summary on standard output. Starts that have to fail must name their reason and print no
 * summary; the others must play to the end and print one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/CommandLine.h"
#include "e2e/AssetsWithout.h"

TEST(HeadlessRunTest, AGameThatCannotStartExitsNonZeroAndSaysWhy) {
    e2e::AssetsWithout assets("bot_names.txt");
    const auto data = assets.dir() / "data";
    ::setenv("LG_ASSETS_DIR", assets.dir().c_str(), 1);
    app::CommandLine cl;
    cl.headless = true;
    cl.minutes = 0.5;
    cl.dataDir = data.string();

    // Both captures begin just before the run and are read just after it, so only the run's own
    // text is searched.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = app::RunHeadless(cl);
    const std::string errors = testing::internal::GetCapturedStderr();
    const std::string output = testing::internal::GetCapturedStdout();
    ::unsetenv("LG_ASSETS_DIR");

    EXPECT_NE(code, 0);
    const std::string why = "error: Registering the game's services failed";
    const auto said = errors.find(why);
    EXPECT_NE(said, std::string::npos) << errors;
    // Once: the console is not told twice.
    EXPECT_EQ(errors.find(why, said + why.size()), std::string::npos) << errors;
    // The message has to lead to the asset that was left out.
    EXPECT_NE(errors.find("bot_names"), std::string::npos) << errors;
    // No session summary pretends it was played.
    EXPECT_EQ(output.find("headless session"), std::string::npos) << output;
    // A start that failed must not leave a saved game behind.
    EXPECT_FALSE(std::filesystem::exists(data / "data.json"));
}

namespace {
std::filesystem::path WorkFolder() {
    // The name is the same for every call in one process, so what an earlier test left is cleared
    // first.
    auto dir = std::filesystem::temp_directory_path() / ("lg-headless-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
} // namespace

// A data folder that cannot be made is told before anything is played; saves that fail
// once the game plays are told by the session tests.
TEST(HeadlessRunTest, ARunOnAFolderThatCannotBeMadeExitsNonZeroAndSaysWhyBeforePlaying) {
    const auto work = WorkFolder();
    // The temporary stream closes at the end of the statement. No folder can be made below a
    // regular file, not even by root.
    std::ofstream(work / "blocker") << "a file where the data folder should be";
    const struct {
        const char* what;
        std::filesystem::path dataDir;
        int exitCode;
    } cases[] = {
        {"a data folder that cannot be made", work / "blocker" / "data", 1},
        {"a usable data folder", work / "data", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app::CommandLine cl;
        cl.headless = true;
        cl.minutes = 0.1;
        cl.dataDir = c.dataDir.string();
        ::testing::internal::CaptureStderr();
        ::testing::internal::CaptureStdout();
        const int code = app::RunHeadless(cl);
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, c.exitCode) << err;
        // Both sides are truth values: exit code 0 requires the summary and any other forbids it.
        EXPECT_EQ(out.find("headless session") != std::string::npos, c.exitCode == 0) << out;
        const bool saysWhy =
            err.find("error: cannot use the data folder " + c.dataDir.string()) != std::string::npos;
        EXPECT_EQ(saysWhy, c.exitCode != 0) << err;
        EXPECT_EQ(err.find("failed"), std::string::npos) << err;
    }
    std::filesystem::remove_all(work);
}

TEST(HeadlessRunTest, AFifoInTheEngineLogsPlaceNeitherBlocksNorStopsTheGame) {
    const auto work = WorkFolder();
    const auto data = work / "data";
    std::filesystem::create_directories(data);
    // A plain open of a FIFO for writing waits until someone reads it, and nobody does here.
    ASSERT_EQ(::mkfifo((data / "engine.log").c_str(), 0644), 0);
    app::CommandLine cl;
    cl.headless = true;
    cl.minutes = 0.1;
    cl.dataDir = data.string();
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    const int code = app::RunHeadless(cl);
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0) << err;
    EXPECT_NE(err.find("warning: cannot write " + (data / "engine.log").string()), std::string::npos) << err;
    EXPECT_NE(out.find("headless session"), std::string::npos);
    // The FIFO costs only the log: the session is still saved, and the FIFO itself is still there.
    EXPECT_TRUE(std::filesystem::is_regular_file(data / "data.json"));
    EXPECT_EQ(std::filesystem::status(data / "engine.log").type(), std::filesystem::file_type::fifo);
    std::filesystem::remove_all(work);
}

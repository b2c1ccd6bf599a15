#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "app/WindowedRun.h"
#include "engine/Json.h"

namespace {

class WindowedGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!apptest::HaveDisplay())
            GTEST_SKIP() << "no display (./test starts Xvfb for this)";
        work = std::filesystem::temp_directory_path() /
               ("lg-windowed-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(work);
    }
    void TearDown() override {
        if (!work.empty())
            std::filesystem::remove_all(work);
    }
    std::filesystem::path work;
};

TEST_F(WindowedGameTest, PlaysAFewSecondsTakesClicksAndShowsAFrame) {
    // Taps on the play area, below the top bar and above the bottom buttons, from the
    // first second on (the first ones may come while the level still loads).
    std::vector<std::string> options = {"--fresh", "--seconds", "8"};
    for (int i = 0; i < 12; ++i)
        options.insert(options.end(), {"--click", "270,560"});
    auto run = apptest::RunWindowed(options, work);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("windowed session"), std::string::npos) << run.output;
    ASSERT_TRUE(run.hasFrame) << run.output;
    EXPECT_GT(run.lastFrame.width, 0);
    EXPECT_GT(run.lastFrame.height, run.lastFrame.width); // portrait
    EXPECT_GE(run.lastFrame.DistinctColours(), 16);
    EXPECT_LT(run.lastFrame.CommonestShare(), 0.9);
    // The clicks lifted: the mass label shows another amount than at the start.
    const std::string::size_type line = run.output.find("mass label: ");
    ASSERT_NE(line, std::string::npos) << run.output;
    const std::string report = run.output.substr(line, run.output.find('\n', line) - line);
    const auto arrow = report.find(" -> ");
    ASSERT_NE(arrow, std::string::npos) << report;
    EXPECT_NE(report.substr(12, arrow - 12), report.substr(arrow + 4)) << report;
    // Closing the window paused the app, which writes the saved game.
    EXPECT_TRUE(std::filesystem::exists(run.dataDir / "data.json")) << run.output;
    // The engine log is in the data folder; the console shows only its warnings and errors.
    const std::string engineLog = apptest::ReadAll(run.dataDir / "engine.log");
    EXPECT_NE(engineLog.find("[SDKes] GameAnalytics Initilize"), std::string::npos) << engineLog;
    const std::string folderLine = "\n" + run.dataDir.string() + "\n";
    EXPECT_NE(("\n" + engineLog).find(folderLine), std::string::npos) << engineLog;
    EXPECT_EQ(run.output.find("[SDKes]"), std::string::npos) << run.output;
    EXPECT_EQ(("\n" + run.output).find(folderLine), std::string::npos) << run.output;
}

// A terminal closing, Ctrl-C and a shutdown all mean the player leaves: the app is
// paused, which writes the saved game, and the window closes with its summary.
TEST_F(WindowedGameTest, ASignalThatEndsTheRunLeavesTheAppPausedAndSaved) {
    const struct {
        const char* what;
        int signal;
    } cases[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto folder = work / c.what;
        bool levelStarted = false;
        auto run = apptest::RunWindowed(
            {"--fresh"}, folder, 60, [&](apptest::GameProcess& game, const std::filesystem::path& data) {
                // The level's start is told to analytics about three game seconds in.
                levelStarted = game.WaitFor(data / "events.jsonl", "\"progression01\":\"World\"", 60);
                game.Signal(c.signal);
            });
        ASSERT_TRUE(levelStarted) << run.output;
        EXPECT_EQ(run.exitCode, 128 + c.signal) << run.output;
        EXPECT_NE(run.output.find("windowed session: "), std::string::npos) << run.output;
        const auto saved = engine::Json::parse(apptest::ReadAll(run.dataDir / "data.json"), nullptr, false);
        ASSERT_TRUE(saved.is_object()) << run.output;
        EXPECT_GE(saved.value("timer", 0.0), 3.0) << saved.dump();
    }
}

// A folder that could not keep the session stops the start, as in a headless run.
TEST_F(WindowedGameTest, ADataFolderThatCannotBeMadeOrWrittenStopsTheStart) {
    const bool root = ::geteuid() == 0;
    const auto readOnly = work / "read-only";
    std::filesystem::create_directories(readOnly);
    std::filesystem::permissions(readOnly,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const struct {
        const char* what;
        std::filesystem::path folder;
        bool asUser; // root writes there all the same
    } cases[] = {
        {"a folder that cannot be made", "/proc/self/lifting-game", false},
        {"a folder where nothing can be written", "/proc/self", false},
        {"a read-only folder", readOnly, true},
    };
    for (const auto& c : cases) {
        if (c.asUser && root)
            continue;
        SCOPED_TRACE(c.what);
        auto run =
            apptest::RunWindowed({"--data-dir", c.folder.string(), "--seconds", "5"}, work / "run", 60);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find("error: cannot use the data folder " + c.folder.string() + ": "),
                  std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("windowed session"), std::string::npos) << run.output;
        EXPECT_FALSE(run.hasFrame);
    }
    EXPECT_TRUE(std::filesystem::is_empty(readOnly));
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);
}

// The last frame goes only into a regular file; anything else in its place is refused,
// without waiting for a reader, and the window says why.
TEST_F(WindowedGameTest, AScreenshotThatIsNoRegularFileIsRefusedWithoutWaiting) {
    const auto fifo = work / "frame.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    for (const std::filesystem::path& screenshot : {fifo, std::filesystem::path("/dev/null")}) {
        SCOPED_TRACE(screenshot);
        auto run =
            apptest::RunWindowed({"--seconds", "2", "--screenshot", screenshot.string()}, work / "run", 60);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find("error: cannot write " + screenshot.string() + ": not a regular file"),
                  std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("windowed session: "), std::string::npos) << run.output;
    }
}

// The player's own path is theirs to lay out: a link there leads the picture where it points.
TEST_F(WindowedGameTest, AScreenshotThroughALinkLandsWhereTheLinkLeads) {
    const auto picture = work / "picture.bmp";
    const auto link = work / "link.bmp";
    std::filesystem::create_symlink(picture, link);
    auto run = apptest::RunWindowed({"--seconds", "2", "--screenshot", link.string()}, work / "run", 60);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(apptest::ReadAll(picture).substr(0, 2), "BM") << run.output;
}

// A window whose saves did not reach the disk ends as a failed headless run does, not as
// a saved one: here the data folder gives way to a file while the game plays.
TEST_F(WindowedGameTest, FailedSavesEndTheRunWithAnError) {
    for (const char* leaving : {"closing the window", "SIGTERM"}) {
        SCOPED_TRACE(leaving);
        const auto folder = work / leaving;
        bool levelStarted = false, folderGone = false;
        const auto takeTheFolderAway = [&](apptest::GameProcess& game, const std::filesystem::path& data) {
            levelStarted = game.WaitFor(data / "events.jsonl", "\"progression01\":\"World\"", 60);
            folderGone = apptest::PutFileInFoldersPlace(data, folder / "moved");
            if (std::string(leaving) == "SIGTERM")
                game.Signal(SIGTERM);
        };
        auto run = apptest::RunWindowed({"--fresh", "--seconds", "12"}, folder, 60, takeTheFolderAway);
        ASSERT_TRUE(levelStarted) << run.output;
        ASSERT_TRUE(folderGone);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find("error: writing data.json failed: "), std::string::npos) << run.output;
    }
}

} // namespace

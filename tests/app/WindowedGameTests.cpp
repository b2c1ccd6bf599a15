#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/WindowedRun.h"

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
}

} // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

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
    // Taps on the play area, below the top bar and above the bottom buttons.
    auto run = apptest::RunWindowed(
        {"--fresh", "--seconds", "5", "--click", "270,560", "--click", "270,560", "--click", "270,560"},
        work);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("windowed session"), std::string::npos) << run.output;
    ASSERT_TRUE(run.hasFrame) << run.output;
    EXPECT_GT(run.lastFrame.width, 0);
    EXPECT_GT(run.lastFrame.height, run.lastFrame.width); // portrait
    EXPECT_GE(run.lastFrame.DistinctColours(), 16);
    EXPECT_LT(run.lastFrame.CommonestShare(), 0.9);
    // Closing the window paused the app, which writes the saved game.
    EXPECT_TRUE(std::filesystem::exists(run.dataDir / "data.json")) << run.output;
}

} // namespace

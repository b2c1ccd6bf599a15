#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = app::RunHeadless(cl);
    const std::string errors = testing::internal::GetCapturedStderr();
    const std::string output = testing::internal::GetCapturedStdout();
    ::unsetenv("LG_ASSETS_DIR");

    EXPECT_NE(code, 0);
    EXPECT_NE(errors.find("error: Registering the game's services failed"), std::string::npos) << errors;
    EXPECT_NE(errors.find("bot_names"), std::string::npos) << errors;
    // No session summary pretends it was played.
    EXPECT_EQ(output.find("headless session"), std::string::npos) << output;
    EXPECT_FALSE(std::filesystem::exists(data / "data.json"));
}

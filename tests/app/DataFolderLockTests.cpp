#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include "app/DataFolderLock.h"

namespace {
class DataFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        work = std::filesystem::temp_directory_path() /
               ("lg-folder-lock-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(work);
    }
    void TearDown() override { std::filesystem::remove_all(work); }

    std::filesystem::path work;
};
} // namespace

TEST_F(DataFolderLockTest, ASecondLockOnTheFolderIsRefusedNamingItUntilTheFirstGoes) {
    const auto folder = work / "data";
    {
        app::DataFolderLock first(folder);
        ASSERT_TRUE(first.held()) << first.problem();
        try {
            app::DataFolderLock second(folder);
            ADD_FAILURE() << "a second lock was taken";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(folder.string()), std::string::npos) << e.what();
        }
    }
    app::DataFolderLock again(folder);
    EXPECT_TRUE(again.held()) << again.problem();
}

// Something put in the lock's place is neither followed nor waited on.
TEST_F(DataFolderLockTest, NoLockIsTakenThroughALinkAFifoOrAFolder) {
    const auto outside = work / "outside";
    const struct {
        const char* what;
        void (*place)(const std::filesystem::path& lock, const std::filesystem::path& outside);
    } cases[] = {
        {"a link to a missing file",
         [](const auto& lock, const auto& outside) { std::filesystem::create_symlink(outside, lock); }},
        {"a FIFO", [](const auto& lock, const auto&) { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); }},
        {"a folder", [](const auto& lock, const auto&) { std::filesystem::create_directory(lock); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto folder = work / c.what;
        std::filesystem::create_directories(folder);
        c.place(folder / app::DataFolderLock::FileName, outside);
        app::DataFolderLock lock(folder);
        EXPECT_FALSE(lock.held());
        EXPECT_FALSE(lock.problem().empty());
        EXPECT_FALSE(std::filesystem::exists(outside));
    }
}

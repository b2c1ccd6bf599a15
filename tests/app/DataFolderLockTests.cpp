/*
 * Takes folder locks in a fresh temporary directory and checks that a second one on the same
 * folder throws while the first is alive. Both locks are made in this one process, so the refusal
 * has to work between two objects too. Each test builds its folders below the fixture's work
 * directory, and the scope of the first lock decides how long the folder stays taken.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include "app/DataFolderLock.h"

namespace {
class DataFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A random number in the name keeps test processes running side by side out of each
        // other's folders.
        work = std::filesystem::temp_directory_path() /
               ("lg-folder-lock-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(work);
    }
    void TearDown() override { std::filesystem::remove_all(work); }

    std::filesystem::path work;
};
} // namespace

TEST_F(DataFolderLockTest, ASecondLockOnTheFolderIsRefusedNamingItUntilTheFirstGoes) {
    // Nothing has made this folder yet, so the first lock also has to manage with a missing one.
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

// Whatever was put in the folder, where earlier games kept their lock file or anywhere
// else, a second game is still kept off, and nothing put there is followed or waited on.
TEST_F(DataFolderLockTest, WhateverLiesInTheFolderASecondLockIsRefused) {
    const auto outside = work / "outside";
    const struct {
        const char* what;
        void (*place)(const std::filesystem::path& lock, const std::filesystem::path& outside);
    } cases[] = {
        {"a link out of the folder",
         [](const auto& lock, const auto& outside) {
             std::filesystem::create_directories(outside);
             std::filesystem::create_symlink(outside / "theirs", lock);
         }},
        {"a link to a missing file",
         [](const auto& lock, const auto& outside) { std::filesystem::create_symlink(outside, lock); }},
        {"a FIFO", [](const auto& lock, const auto&) { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); }},
        {"a folder", [](const auto& lock, const auto&) { std::filesystem::create_directory(lock); }},
        {"a file of mode 0000",
         [](const auto& lock, const auto&) {
             // The mode binds later opens only, so this creating open succeeds with mode 0. A
             // failed open gives -1, which close rejects, so one check covers both calls.
             ASSERT_EQ(::close(::open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0)), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto folder = work / c.what;
        std::filesystem::create_directories(folder);
        c.place(folder / "game.lock", outside);
        {
            app::DataFolderLock first(folder);
            EXPECT_TRUE(first.held()) << first.problem();
            EXPECT_THROW(app::DataFolderLock second(folder), std::runtime_error);
        }
        // Creating a lock file through the first case's link would have made this file.
        EXPECT_FALSE(std::filesystem::exists(outside / "theirs"));
        // The next case's link has to lead nowhere, so the folder made for this one must go first.
        std::filesystem::remove_all(outside);
    }
}

// A game that reaches the folder by another path (a link to it) finds the same lock.
TEST_F(DataFolderLockTest, ALinkToTheFolderLeadsToTheSameLock) {
    const auto folder = work / "data";
    app::DataFolderLock first(folder);
    ASSERT_TRUE(first.held()) << first.problem();
    std::filesystem::create_directory_symlink(folder, work / "link");
    EXPECT_THROW(app::DataFolderLock second(work / "link"), std::runtime_error);
}

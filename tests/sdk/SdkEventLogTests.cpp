#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/AtomicFile.h"
#include "engine/DamagedCopies.h"
#include "engine/DataFiles.h"
#include "engine/Log.h"
#include "engine/TestHost.h"
#include "sdk/Common/SdkEventLog.h"

using namespace engine;
using sdk::SdkEventLog;

// A link or a second name of an outside file in the log's place: nothing reaches that file.
TEST(SdkEventLogTest, ARecordThatCannotBeWrittenIsLostWithOneLineAndNeverStopsTheCaller) {
    const struct {
        const char* what;
        void (*put)(const std::filesystem::path& outside, const std::filesystem::path& log);
    } cases[] = {
        {"a link out of the folder",
         [](const auto& outside, const auto& log) { std::filesystem::create_symlink(outside, log); }},
        {"a second name of a file out of the folder",
         [](const auto& outside, const auto& log) { std::filesystem::create_hard_link(outside, log); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestHost host;
        const auto outside =
            host.dataDir().parent_path() / (host.dataDir().filename().string() + "-outside.txt");
        WriteFileAtomically(outside, "theirs\n");
        c.put(outside, host.dataDir() / SdkEventLog::FileName);
        LogCapture log;
        for (int i = 0; i < 3; ++i)
            EXPECT_NO_THROW(SdkEventLog::Record("Service", "Call", {{"i", i}}));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "The event log cannot be written"));
        EXPECT_EQ(ReadWholeFile(outside), "theirs\n"); // nothing appended through it
        std::filesystem::remove(outside);
    }
}

TEST(SdkEventLogTest, AFullLogBecomesTheOlderFileAndOnlyOneOlderFileIsKept) {
    TestHost host;
    const std::string filler(64 * 1024, 'x');
    const int perFile = static_cast<int>(SdkEventLog::MaxFileBytes / filler.size()) + 1;
    for (int i = 0; i < perFile + 5; ++i)
        SdkEventLog::Record("Service", "Call", {{"i", i}, {"filler", filler}});
    ASSERT_TRUE(DataFiles::Exists(SdkEventLog::OlderFileName));
    auto records = SdkEventLog::ReadAll();
    ASSERT_EQ(static_cast<int>(records.size()), perFile + 5); // nothing lost yet, oldest first
    for (int i = 0; i < perFile + 5; ++i)
        EXPECT_EQ(records[i]["args"]["i"], i);

    for (int i = 0; i < 3 * perFile; ++i)
        SdkEventLog::Record("Service", "Call", {{"i", perFile + 5 + i}, {"filler", filler}});
    records = SdkEventLog::ReadAll();
    EXPECT_LE(static_cast<int>(records.size()), 2 * perFile);
    EXPECT_EQ(records.back()["args"]["i"], 4 * perFile + 4);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(host.dataDir()))
        ++files;
    EXPECT_LE(files, 3); // the log, its older file and the preferences at most
    for (const char* name : {SdkEventLog::FileName, SdkEventLog::OlderFileName})
        EXPECT_LE(std::filesystem::file_size(host.dataDir() / name),
                  SdkEventLog::MaxFileBytes + 2 * filler.size());
}

// Whatever holds the older file's name, the log keeps its bound and writes through nothing.
TEST(SdkEventLogTest, TheLogKeepsItsBoundWhateverIsInTheOlderFilesPlace) {
    const std::string filler(64 * 1024, 'x');
    const int perFile = static_cast<int>(SdkEventLog::MaxFileBytes / filler.size()) + 1;
    const struct {
        const char* what;
        damaged::Kind kind;
        bool outside; // a link that leads out of the folder
        int errors;   // lines telling that the log could not be rotated
    } cases[] = {
        {"a link in the folder", damaged::Kind::Link, false, 0},
        {"a link out of the folder", damaged::Kind::Link, true, 0},
        {"a FIFO", damaged::Kind::Fifo, false, 0},
        {"a folder", damaged::Kind::Folder, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestHost host;
        const auto older = host.dataDir() / SdkEventLog::OlderFileName;
        const auto target =
            c.outside ? host.dataDir().parent_path() / (host.dataDir().filename().string() + "-outside.txt")
                      : host.dataDir() / "data.json";
        if (c.kind == damaged::Kind::Link) {
            WriteFileAtomically(target, "theirs\n");
            std::filesystem::create_symlink(target, older);
        } else {
            damaged::Put(older, c.kind);
        }
        LogCapture log;
        for (int i = 0; i < 3 * perFile; ++i)
            SdkEventLog::Record("Service", "Call", {{"i", i}, {"filler", filler}});
        EXPECT_LE(std::filesystem::file_size(host.dataDir() / SdkEventLog::FileName),
                  SdkEventLog::MaxFileBytes + 2 * filler.size());
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
        if (c.errors > 0) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, "The event log could not be rotated"));
        }
        if (c.kind == damaged::Kind::Link) {
            EXPECT_EQ(ReadWholeFile(target), "theirs\n");
        }
        const auto records = SdkEventLog::ReadAll();
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records.back()["args"]["i"], 3 * perFile - 1);
        std::filesystem::remove(target);
    }
}

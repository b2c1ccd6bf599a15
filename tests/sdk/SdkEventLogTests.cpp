/*
 * Checks the event log at its two limits: a file that cannot be written and a file that has grown
 * full. Records go in through SdkEventLog::Record and come back through ReadAll, which joins the
 * older file and the current one, oldest first. Both files live in the host's data directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/AtomicFile.h"
#include "engine/DataFiles.h"
#include "engine/Log.h"
#include "engine/TestHost.h"
#include "sdk/Common/SdkEventLog.h"

using namespace engine;
using sdk::SdkEventLog;

TEST(SdkEventLogTest, ARecordThatCannotBeWrittenIsLostWithOneLineAndNeverStopsTheCaller) {
    TestHost host;
    const auto outside = host.dataDir().parent_path() / (host.dataDir().filename().string() + "-outside.txt");
    WriteFileAtomically(outside, "theirs\n");
    // The log's own name becomes a link to a file beside the data directory. A plain append would
    // follow it and change that file.
    std::filesystem::create_symlink(outside, host.dataDir() / SdkEventLog::FileName);
    LogCapture log;
    for (int i = 0; i < 3; ++i)
        EXPECT_NO_THROW(SdkEventLog::Record("Service", "Call", {{"i", i}}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The event log cannot be written"));
    EXPECT_EQ(ReadWholeFile(outside), "theirs\n"); // nothing appended through the link
    std::filesystem::remove(outside);
}

TEST(SdkEventLogTest, AFullLogBecomesTheOlderFileAndOnlyOneOlderFileIsKept) {
    TestHost host;
    const std::string filler(64 * 1024, 'x');
    // The division rounds down, so one more record is needed to pass the limit. A limit of 1 MiB,
    // for example, would give 16 + 1 = 17 records.
    const int perFile = static_cast<int>(SdkEventLog::MaxFileBytes / filler.size()) + 1;
    for (int i = 0; i < perFile + 5; ++i)
        SdkEventLog::Record("Service", "Call", {{"i", i}, {"filler", filler}});
    ASSERT_TRUE(DataFiles::Exists(SdkEventLog::OlderFileName));
    auto records = SdkEventLog::ReadAll();
    ASSERT_EQ(static_cast<int>(records.size()), perFile + 5); // nothing lost yet, oldest first
    for (int i = 0; i < perFile + 5; ++i)
        EXPECT_EQ(records[i]["args"]["i"], i);

    // These records fill further files, so the oldest records must drop out. The numbering
    // continues from perFile + 5, which makes the last one perFile + 5 + 3 * perFile - 1 = 4 *
    // perFile + 4.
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

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {
// A folder in which no name can be made, renamed or removed while this lives, though its
// files stay writable: read-only for a user; for root, who passes permissions, immutable.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder) : _folder(folder) {
        std::filesystem::permissions(folder,
                                     std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
        if (::geteuid() == 0)
            SetImmutable(true);
    }
    ~ReadOnlyFolder() {
        SetImmutable(false);
        std::filesystem::permissions(_folder, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Whether it holds here (a file system without the flag, or no right to set it).
    bool Holds() const {
        const auto probe = _folder / "probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0)
            return true;
        ::close(fd);
        std::filesystem::remove(probe);
        return false;
    }

private:
    void SetImmutable(bool on) {
        const int fd = ::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }

    std::filesystem::path _folder;
};
} // namespace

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

// A folder made read-only in a long session: the full log can be neither rotated nor
// removed, and still it keeps its bound; once the folder allows it again, it rotates.
TEST(SdkEventLogTest, InAFolderMadeReadOnlyTheLogKeepsItsBoundAndRotatesOnceItCan) {
    TestHost host;
    const std::string filler(64 * 1024, 'x');
    const int perFile = static_cast<int>(SdkEventLog::MaxFileBytes / filler.size()) + 1;
    int next = 0;
    for (; next < perFile / 2; ++next)
        SdkEventLog::Record("Service", "Call", {{"i", next}, {"filler", filler}});
    const auto file = host.dataDir() / SdkEventLog::FileName;
    LogCapture log;
    {
        ReadOnlyFolder readOnly(host.dataDir());
        if (!readOnly.Holds())
            GTEST_SKIP() << "the folder cannot be made read-only here";
        for (const int end = next + 3 * perFile; next < end; ++next)
            EXPECT_NO_THROW(SdkEventLog::Record("Service", "Call", {{"i", next}, {"filler", filler}}));
        EXPECT_LE(std::filesystem::file_size(file), SdkEventLog::MaxFileBytes + 2 * filler.size());
        EXPECT_FALSE(std::filesystem::exists(host.dataDir() / SdkEventLog::OlderFileName));
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "records are dropped until it can"));

    SdkEventLog::Record("Service", "Call", {{"i", next}});
    SdkEventLog::Record("Service", "Call", {{"i", next + 1}});
    EXPECT_TRUE(std::filesystem::exists(host.dataDir() / SdkEventLog::OlderFileName));
    EXPECT_LE(std::filesystem::file_size(file), SdkEventLog::MaxFileBytes);
    const auto records = SdkEventLog::ReadAll();
    ASSERT_GE(records.size(), 3u);
    EXPECT_EQ(records.front()["args"]["i"], 0); // the full log became the older one, once
    EXPECT_EQ(records[records.size() - 2]["args"]["i"], next);
    EXPECT_EQ(records.back()["args"]["i"], next + 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// A log left full by an earlier run in a folder that stays read-only grows no further.
TEST(SdkEventLogTest, ALogLeftFullInAReadOnlyFolderGrowsNoFurtherOnTheNextStart) {
    TestHost host;
    const auto file = host.dataDir() / SdkEventLog::FileName;
    WriteFileAtomically(file, std::string(SdkEventLog::MaxFileBytes, 'x') + "\n");
    host.Restart();
    ReadOnlyFolder readOnly(host.dataDir());
    if (!readOnly.Holds())
        GTEST_SKIP() << "the folder cannot be made read-only here";
    LogCapture log;
    for (int i = 0; i < 10; ++i)
        SdkEventLog::Record("Service", "Call", {{"i", i}});
    EXPECT_EQ(std::filesystem::file_size(file), SdkEventLog::MaxFileBytes + 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// A full disk cut the last record short; the next start's record is whole on a line of its own.
TEST(SdkEventLogTest, ARecordAfterALineCutShortStartsALineOfItsOwn) {
    TestHost host;
    SdkEventLog::Record("Service", "Before", {{"i", 1}});
    SdkEventLog::Record("Service", "Cut", {{"i", 2}});
    const auto file = host.dataDir() / SdkEventLog::FileName;
    const std::string text = ReadWholeFile(file).value_or("");
    const auto cutAt = text.find("\"Cut\"");
    ASSERT_NE(cutAt, std::string::npos);
    std::filesystem::resize_file(file, cutAt);

    host.Restart();
    SdkEventLog::Record("Service", "After", {{"i", 3}});
    const auto records = SdkEventLog::ReadAll();
    ASSERT_EQ(records.size(), 2u) << ReadWholeFile(file).value_or("");
    EXPECT_EQ(records[0]["call"], "Before");
    EXPECT_EQ(records[1]["call"], "After");
    EXPECT_EQ(records[1]["args"]["i"], 3);
    EXPECT_EQ(ReadWholeFile(file).value_or("").back(), '\n');
}

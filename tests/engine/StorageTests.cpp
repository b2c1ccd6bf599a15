/*
 * Runs preferences, data files, JSON records and assets against real files in temporary folders,
 * mostly by planting a file, starting or restarting a host on its folder and looking at what was
 * read, logged and left on disk. A restart or a second host on the same folder shows what was
 * really stored rather than held in memory. Log captures open before the step whose messages they
 * check. Tests that make their own folder remove it at the end, and TempDir empties it at the
 * start, so files left by a run that stopped early do no harm.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <vector>

#include "engine/AtomicFile.h"
#include "engine/DamagedCopies.h"
#include "engine/DataFiles.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/TestHost.h"

using namespace engine;

namespace {
// The defaults are not zero or empty, so a field that kept its default can be told from one that
// was overwritten with nothing.
struct Sample {
    int level = 1;
    float amount = 0.1f;
    std::string name = "fresh";
};
// The macro's from_json takes a missing key from a default-built Sample, but a key that is present
// with the wrong type still throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Sample, level, amount, name)

std::filesystem::path TempDir(const char* name) {
    // The name keeps the tests' folders apart. The seed can be the same in two runs, so the path
    // alone does not promise an empty folder.
    auto dir = std::filesystem::temp_directory_path() /
               (std::string("lg-storage-") + name + "-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
} // namespace

// Save is not called before either restart, so both the values and the later DeleteAll have to
// reach the disk without it.
TEST(StorageTest, PrefsAndFilesSurviveRestart) {
    TestHost host;
    PlayerPrefs::SetInt("LaunchCount", 3);
    PlayerPrefs::SetFloat("playedTime", 12.5f);
    PlayerPrefs::SetString("name", "lifter");
    DataFiles::WriteAllText("data.json", "{\"a\":1}");
    host.Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("LaunchCount"), 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("playedTime"), 12.5f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "lifter");
    EXPECT_EQ(PlayerPrefs::GetInt("name", -1), -1); // another type reads as missing
    EXPECT_EQ(*DataFiles::ReadAllText("data.json"), "{\"a\":1}");
    PlayerPrefs::DeleteAll();
    host.Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("LaunchCount"));
}

// Some cases are not JSON at all, while "[]" and "null" parse but are not an object of entries.
// Either way the defaults apply, the flag is set and the original bytes stay under another name.
TEST(StorageTest, ADamagedPreferenceFileIsKeptAsideWithAWarning) {
    auto dir = TempDir("prefs");
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    const struct {
        const char* what;
        std::string text;
    } cases[] = {{"not JSON", "{not json"},
                 {"empty", ""},
                 {"an array", "[]"},
                 {"null", "null"},
                 {"deep", deep},
                 {"not UTF-8", "{\"k\":\"\xff\xfe\"}"},
                 {"truncated", "{\"firstLaunch\":{\"type\":\"int\",\"va"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        WriteFileAtomically(dir / "prefs.json", c.text);
        LogCapture log;
        TestHost::Options o;
        o.dataDir = dir;
        // The host lives only for this round of the loop, so it is gone before the next round
        // empties the folder. It is also destroyed before the log capture declared above it.
        TestHost host(o);
        EXPECT_EQ(PlayerPrefs::GetInt("LaunchCount", 7), 7);
        EXPECT_TRUE(PlayerPrefs::LoadedDamaged());
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "prefs.json is damaged"));
        const auto kept = damaged::KeptCopies(dir, "prefs.damaged-");
        // An assertion, not an expectation, because the lines after it index kept[0].
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(log.Contains(kept[0]));
        EXPECT_EQ(ReadWholeFile(dir / kept[0]), c.text); // never overwritten
    }
    std::filesystem::remove_all(dir);
}

// Here the file as a whole is a valid object, so damage is judged entry by entry: the good ones
// load, each bad one is named in a warning, and no copy is set aside.
TEST(StorageTest, ABadPreferenceEntryLosesOnlyItself) {
    auto dir = TempDir("entries");
    WriteFileAtomically(dir / "prefs.json", R"({"good":{"type":"int","value":4},
        "text":{"type":"string","value":"kept"},
        "wrongType":{"type":"int","value":"four"},
        "noValue":{"type":"float"},
        "notAnEntry":7,
        "unknownType":{"type":"colour","value":1},
        "nullFloat":{"type":"float","value":null}})");
    LogCapture log;
    TestHost::Options o;
    o.dataDir = dir;
    {
        // The inner scope ends this host before another opens the same folder.
        TestHost host(o);
        EXPECT_EQ(PlayerPrefs::GetInt("good"), 4);
        EXPECT_EQ(PlayerPrefs::GetString("text"), "kept");
        for (const char* bad : {"wrongType", "noValue", "notAnEntry", "unknownType", "nullFloat"}) {
            EXPECT_FALSE(PlayerPrefs::HasKey(bad)) << bad;
            EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("Preference '") + bad + "'")) << bad;
        }
        EXPECT_TRUE(PlayerPrefs::LoadedDamaged());
        EXPECT_TRUE(damaged::KeptCopies(dir, "prefs.damaged-").empty());
        // The save writes the file anew without the bad entries, which is why the second host no
        // longer reports damage.
        PlayerPrefs::SetInt("good", 5);
        PlayerPrefs::Save();
    }
    TestHost host(o);
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 5);
    EXPECT_FALSE(PlayerPrefs::LoadedDamaged());
    std::filesystem::remove_all(dir);
}

// A refused value leaves the earlier one in place: after infinity, minus infinity and NaN the key
// still reads 2.5, with one warning for each attempt.
TEST(StorageTest, AFloatThatIsNotFiniteNeverReachesThePreferenceFile) {
    TestHost host;
    PlayerPrefs::SetFloat("savedSecondsKey", 2.5f);
    LogCapture log;
    for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()})
        PlayerPrefs::SetFloat("savedSecondsKey", bad);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    PlayerPrefs::SetString("name", "caf\xe9"); // not UTF-8: written replaced, never refused
    PlayerPrefs::Save();
    host.Restart();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("savedSecondsKey"), 2.5f);
    // Only the key is checked, because the byte that was not UTF-8 does not come back as it was
    // set.
    EXPECT_TRUE(PlayerPrefs::HasKey("name"));
    EXPECT_FALSE(PlayerPrefs::LoadedDamaged());
}

// The detail overload takes the rename step as a callable. Throwing from it stops the write when
// the new contents exist only in the temporary file, the last moment at which the old file must
// still be whole.
TEST(StorageTest, WriteInterruptedBeforeRenameLeavesOldFileWhole) {
    auto dir = TempDir("atomic");
    auto file = dir / "data.json";
    WriteFileAtomically(file, "old contents");
    EXPECT_THROW(
        detail::WriteFileAtomically(file, "new contents",
                                    [](const auto&, const auto&) { throw std::runtime_error("power cut"); }),
        std::runtime_error);
    EXPECT_EQ(*ReadWholeFile(file), "old contents");
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir))
        ++entries;
    EXPECT_EQ(entries, 1); // no temporary left behind
    std::filesystem::remove_all(dir);
}

// Each name is read twice, once following links and once not. Only link.json gives different
// outcomes, since its target is a good file and the link is the sole reason to refuse it.
TEST(StorageTest, OnlyRegularFilesOfABoundedSizeAreRead) {
    auto dir = TempDir("kinds");
    WriteFileAtomically(dir / "good.json", "{}");
    // One byte over the limit, the smallest size that has to be refused.
    WriteFileAtomically(dir / "huge.json", std::string(MaxReadBytes + 1, ' '));
    std::filesystem::create_directory(dir / "folder.json");
    // Opening a pipe for reading normally waits until someone opens it for writing, so a reader
    // that did not check the kind of file could hang here.
    ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0644), 0);
    // A device that never reaches an end and reports no useful size, so a check of the file's size
    // alone would not stop the read.
    std::filesystem::create_symlink("/dev/zero", dir / "zero.json");
    std::filesystem::create_symlink(dir / "good.json", dir / "link.json");
    std::filesystem::create_symlink(dir / "nothing.json", dir / "dangling.json");
    const struct {
        const char* name;
        FileRead::Outcome followed, notFollowed;
        const char* reason;
    } cases[] = {
        {"good.json", FileRead::Outcome::Read, FileRead::Outcome::Read, ""},
        {"missing.json", FileRead::Outcome::Missing, FileRead::Outcome::Missing, ""},
        {"huge.json", FileRead::Outcome::Refused, FileRead::Outcome::Refused, "larger than"},
        {"folder.json", FileRead::Outcome::Refused, FileRead::Outcome::Refused, "folder"},
        {"fifo.json", FileRead::Outcome::Refused, FileRead::Outcome::Refused, "not a regular file"},
        {"zero.json", FileRead::Outcome::Refused, FileRead::Outcome::Refused, ""},
        {"link.json", FileRead::Outcome::Read, FileRead::Outcome::Refused, "link"},
        {"dangling.json", FileRead::Outcome::Refused, FileRead::Outcome::Refused, "link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FileRead followed = ReadRegularFile(dir / c.name, true);
        EXPECT_EQ(followed.outcome, c.followed);
        FileRead notFollowed = ReadRegularFile(dir / c.name, false);
        EXPECT_EQ(notFollowed.outcome, c.notFollowed);
        // The reason is compared for the read that does not follow links, which is why the links'
        // rows expect a reason about the link and not about its target.
        if (notFollowed.IsRefused()) {
            EXPECT_NE(notFollowed.reason.find(c.reason), std::string::npos) << notFollowed.reason;
        }
    }
    // Without a second argument links are followed.
    EXPECT_EQ(ReadRegularFile(dir / "link.json").text, "{}");
    std::filesystem::remove_all(dir);
}

// The limit is inclusive: MaxJsonDepth levels parse and one more throws. The huge depths would
// exhaust the stack of anything that made one call per level.
TEST(StorageTest, JsonNestedTooDeepIsRefusedWithoutRecursing) {
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(ParseJson(nested(MaxJsonDepth)));
    EXPECT_THROW(ParseJson(nested(MaxJsonDepth + 1)), std::exception);
    EXPECT_THROW(ParseJson(nested(1000000)), std::exception);
    EXPECT_THROW(ParseJson<OrderedJson>(std::string(200000, '{')), std::exception);
    Sample s;
    std::string error;
    EXPECT_FALSE(JsonRecord::TryParse("{\"name\":" + nested(500000) + "}", s, &error));
    // The field is a string, so an array there would be refused for its type too. Looking for the
    // depth message shows that the nesting was what stopped it.
    EXPECT_NE(error.find("nested deeper"), std::string::npos);
}

// Three kinds of write meet a link to the same outside file: a whole-file write, an append, and a
// temporary whose name is already taken. The outside file must keep its text through all of them.
TEST(StorageTest, WritesNeverGoThroughALink) {
    auto outside = TempDir("outside");
    WriteFileAtomically(outside / "victim.txt", "theirs");
    TestHost host;
    const auto dir = host.dataDir();
    std::filesystem::create_symlink(outside / "victim.txt", dir / "data.json");
    std::filesystem::create_symlink(outside / "victim.txt", dir / "events.jsonl");
    // A temporary's name taken by a planted link is passed over.
    std::filesystem::create_symlink(outside / "victim.txt",
                                    dir / ("prefs.json.tmp-" + std::to_string(::getpid())));

    DataFiles::WriteAllText("data.json", "ours");
    // A whole-file write renames a new file over the link, but an append has to open what is
    // there, so it refuses instead.
    EXPECT_THROW(DataFiles::AppendLine("events.jsonl", "ours"), std::runtime_error);
    PlayerPrefs::SetInt("k", 1);
    PlayerPrefs::Save();

    EXPECT_EQ(ReadWholeFile(outside / "victim.txt"), "theirs");
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "data.json")); // the link itself was replaced
    EXPECT_EQ(ReadWholeFile(dir / "data.json"), "ours");
    EXPECT_TRUE(ReadWholeFile(dir / "prefs.json").has_value());
    std::filesystem::remove_all(outside);
}

// Each line lands whole on a line of its own, after a last line cut short too, and the
// size given is the file's.
TEST(StorageTest, AnAppendedLineStandsOnItsOwnAndTheFilesSizeIsGiven) {
    TestHost host;
    const auto file = host.dataDir() / "events.jsonl";
    // Three letters and the newline make 4 bytes.
    EXPECT_EQ(DataFiles::AppendLine("events.jsonl", "one"), 4u);
    WriteFileAtomically(file, "one\ntw");
    // The file holds 6 bytes with no newline at its end. One is added to close the cut line, then
    // "three" and its newline add 6, which gives 13.
    EXPECT_EQ(DataFiles::AppendLine("events.jsonl", "three"), 13u);
    EXPECT_EQ(ReadWholeFile(file), "one\ntw\nthree\n");
    EXPECT_EQ(std::filesystem::file_size(file), 13u);
}

// A temporary's name ends in the id of the process that wrote it, with an optional counter after
// it. Clean-up at start removes those whose process is gone, so another running program's
// unfinished write is left alone.
TEST(StorageTest, StaleTemporariesAreRemovedAtStartAndLiveOnesKept) {
    TestHost host;
    const auto dir = host.dataDir();
    DataFiles::WriteAllText("data.json", "saved");
    // pids beyond any pid limit belong to no process; pid 1 always runs.
    for (const char* name : {"data.json.tmp-999999999", "prefs.json.tmp-999999998-3", "data.json.tmp-1"})
        WriteFileAtomically(dir / name, "partial");
    // What follows ".tmp-" is not a process id, so the file is not taken for a temporary.
    WriteFileAtomically(dir / "notes.tmp-x", "not ours");
    LogCapture log;
    host.Restart();
    EXPECT_FALSE(std::filesystem::exists(dir / "data.json.tmp-999999999"));
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp-999999998-3"));
    EXPECT_TRUE(std::filesystem::exists(dir / "data.json.tmp-1"));
    EXPECT_TRUE(std::filesystem::exists(dir / "notes.tmp-x"));
    EXPECT_EQ(DataFiles::ReadAllText("data.json"), "saved");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Removed 2 temporary"));
}

// A failure is recorded under the file's name and cleared by the next write of that name that
// succeeds.
TEST(StorageTest, AFailedWriteIsReportedUntilTheFileIsWrittenAgain) {
    TestHost host;
    // A plain file now has the name that the next write needs for its folder, so that folder
    // cannot be created.
    DataFiles::WriteAllText("blocker", "a file where a folder should be");
    EXPECT_THROW(DataFiles::WriteAllText("blocker/data.json", "x"), std::runtime_error);
    ASSERT_EQ(DataFiles::FailedWrites().count("blocker/data.json"), 1u);
    EXPECT_FALSE(DataFiles::FailedWrites().at("blocker/data.json").empty());
    DataFiles::Delete("blocker");
    DataFiles::WriteAllText("blocker/data.json", "x");
    EXPECT_TRUE(DataFiles::FailedWrites().empty());
}

TEST(StorageTest, APreferenceFileThatCannotBeWrittenIsReportedAndWrittenOnTheNextSave) {
    TestHost host;
    const auto file = host.dataDir() / "prefs.json";
    // A file cannot be renamed over a folder, so the save fails at its last step until the folder
    // is removed.
    std::filesystem::create_directories(file / "in the way");
    PlayerPrefs::SetInt("LaunchCount", 4);
    LogCapture log;
    // Unlike DataFiles::WriteAllText, Save does not throw on failure; the log and FailedWrites are
    // how the caller learns of it.
    PlayerPrefs::Save();
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    for (const auto& line : log.Lines())
        if (line.level == LogLevel::Error) {
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix.
            EXPECT_EQ(line.text.rfind("Saving preferences failed: ", 0), 0u) << line.text;
        }
    ASSERT_EQ(DataFiles::FailedWrites().count("prefs.json"), 1u);
    EXPECT_FALSE(DataFiles::FailedWrites().at("prefs.json").empty());

    std::filesystem::remove_all(file);
    PlayerPrefs::Save(); // still unsaved, so written now
    EXPECT_TRUE(DataFiles::FailedWrites().empty());
    host.Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("LaunchCount"), 4);
}

// A name that climbs out of the folder or is absolute is the caller's mistake and throws
// invalid_argument, unlike the runtime_error of a failed write. A missing file is no error and
// reads as an empty optional.
TEST(StorageTest, DataFileNamesCannotLeaveTheFolder) {
    TestHost host;
    EXPECT_THROW(DataFiles::WriteAllText("../escape.json", "x"), std::invalid_argument);
    EXPECT_THROW(DataFiles::WriteAllText("/tmp/escape.json", "x"), std::invalid_argument);
    EXPECT_FALSE(DataFiles::Exists("missing.json"));
    EXPECT_FALSE(DataFiles::ReadAllText("missing.json").has_value());
}

TEST(StorageTest, JsonRecordsKeepDefaultsForMissingFieldsAndFloatsExact) {
    Sample s;
    ASSERT_TRUE(JsonRecord::TryParse("{\"level\": 4, \"unknown\": true}", s));
    EXPECT_EQ(s.level, 4);
    EXPECT_EQ(s.name, "fresh");
    s.amount = 1234.5678f;
    Sample back;
    ASSERT_TRUE(JsonRecord::TryParse(JsonRecord::ToText(s), back));
    // Compared exactly, so the text must carry enough digits to give back the same float.
    EXPECT_EQ(back.amount, s.amount);
    std::string error;
    EXPECT_FALSE(JsonRecord::TryParse("{\"level\": \"four\"}", back, &error));
    EXPECT_FALSE(error.empty());
}

// Text that is not JSON gives a null pointer and an error. Valid JSON with a field of the wrong
// type still gives an object, with the default in that field.
TEST(StorageTest, AssetsLoadByPathAndBadJsonIsLogged) {
    auto dir = TempDir("assets");
    // Nothing has created the Configs folder, so the write has to make it.
    WriteFileAtomically(dir / "Configs" / "Good.json", "{\"level\": 9}");
    WriteFileAtomically(dir / "Bad.json", "{oops");
    WriteFileAtomically(dir / "WrongShape.json", "{\"level\": []}");
    WriteFileAtomically(dir / "bot_names.txt", "Ann\nBob\n");
    TestHost::Options o;
    o.assetsDir = dir;
    TestHost host(o);
    LogCapture log;
    auto good = Resources::Load<Sample>("Configs/Good");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->level, 9);
    EXPECT_TRUE(Resources::IsLoaded("Configs/Good"));
    Resources::Unload("Configs/Good");
    EXPECT_FALSE(Resources::IsLoaded("Configs/Good"));
    EXPECT_EQ(Resources::Load<Sample>("Bad"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not valid JSON"));
    auto wrong = Resources::Load<Sample>("WrongShape");
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->level, 1);
    EXPECT_EQ(Resources::Load<Sample>("Missing"), nullptr);
    EXPECT_EQ(*Resources::LoadText("bot_names"), "Ann\nBob\n");
    EXPECT_EQ(Resources::LoadJson("../etc/passwd"), nullptr);
    std::filesystem::remove_all(dir);
}

TEST(StorageTest, AssetsThatAreNotBoundedRegularFilesOrNestTooDeepAreRefusedAndLogged) {
    auto dir = TempDir("bad-assets");
    ASSERT_EQ(::mkfifo((dir / "Fifo.json").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "Zero.json");
    std::filesystem::create_symlink("/dev/zero", dir / "zero_names.txt");
    std::filesystem::create_directory(dir / "Folder.json");
    WriteFileAtomically(dir / "Deep.json", std::string(100000, '[') + std::string(100000, ']'));
    TestHost::Options o;
    o.assetsDir = dir;
    TestHost host(o);
    for (const char* path : {"Fifo", "Zero", "Folder", "Deep"}) {
        // A new capture for each asset, so an error logged for an earlier one cannot satisfy the
        // check.
        LogCapture log;
        EXPECT_EQ(Resources::LoadJson(path), nullptr) << path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Asset '") + path + "'")) << path;
    }
    LogCapture log;
    EXPECT_FALSE(Resources::LoadText("zero_names").has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "zero_names"));
    std::filesystem::remove_all(dir);
}

TEST(StorageTest, OnAFullDiskAWriteLeavesTheOldFileAndNothingIsKeptAside) {
    bool full = false;
    TestHost::Options o;
    // The callback holds the flag by reference, so setting it later fills or frees the disk for a
    // host that is already running. Only data.json is affected.
    o.fullDisk = [&](const std::string& name, bool) { return full && name == "data.json"; };
    TestHost host(o);
    DataFiles::WriteAllText("data.json", "old");
    full = true;
    EXPECT_THROW(DataFiles::WriteAllText("data.json", "new"), std::runtime_error);
    EXPECT_NE(DataFiles::FailedWrites().at("data.json").find("No space left on device"), std::string::npos);
    // Setting the file aside must not take the old contents away while no new ones can be written,
    // so both calls do nothing here.
    EXPECT_EQ(DataFiles::KeepAside("data.json"), "");
    EXPECT_EQ(DataFiles::KeepCopyAside("data.json"), "");
    DataFiles::WriteAllText("prefs.json", "other files are written");
    EXPECT_EQ(ReadWholeFile(host.dataDir() / "data.json"), "old");
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(host.dataDir()))
        ++entries;
    // The two are data.json and prefs.json; a temporary or a kept copy would make it three.
    EXPECT_EQ(entries, 2); // no temporary left behind
    full = false;
    DataFiles::WriteAllText("data.json", "new");
    EXPECT_EQ(ReadWholeFile(host.dataDir() / "data.json"), "new");
}

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/AtomicFile.h"
#include "engine/DataFiles.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/TestHost.h"

using namespace engine;

namespace {
struct Sample {
    int level = 1;
    float amount = 0.1f;
    std::string name = "fresh";
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Sample, level, amount, name)

std::filesystem::path TempDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() /
               (std::string("lg-storage-") + name + "-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
} // namespace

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

TEST(StorageTest, BadPreferenceFileGivesDefaultsAndAWarning) {
    auto dir = TempDir("prefs");
    WriteFileAtomically(dir / "prefs.json", "{not json");
    LogCapture log;
    {
        TestHost::Options o;
        o.dataDir = dir;
        TestHost host(o);
        EXPECT_EQ(PlayerPrefs::GetInt("LaunchCount", 7), 7);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unreadable"));
    std::filesystem::remove_all(dir);
}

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
    EXPECT_EQ(back.amount, s.amount);
    std::string error;
    EXPECT_FALSE(JsonRecord::TryParse("{\"level\": \"four\"}", back, &error));
    EXPECT_FALSE(error.empty());
}

TEST(StorageTest, AssetsLoadByPathAndBadJsonIsLogged) {
    auto dir = TempDir("assets");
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

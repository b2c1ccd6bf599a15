#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "OstrelToolKit/Runtime/Core/Utils/Encryption.h"
#include "Scripts/Data/DataHolder.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "e2e/GameHost.h"
#include "engine/AtomicFile.h"
#include "engine/DamagedCopies.h"
#include "engine/Log.h"
#include "engine/Resources.h"

using damaged::Kind;
using e2e::GameHost;
namespace fs = std::filesystem;

namespace {
constexpr float SavedMoney = 1234;

fs::path FreshFolder(const std::string& name) {
    auto dir = fs::temp_directory_path() / ("lg-damaged-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A file the game reads at start, and what a damaged copy of it must bring.
struct ReadFile {
    std::string path;   // "data/..." or "assets/..."
    const char* logged; // a fragment of the log line that tells of it
    std::string wrongTypes;
    std::string deep;
    bool keptAside; // the player's own file: moved out of the way, never written over
};

float Money() {
    return AllServices::Container().Single<CurrencyService>()->GetCurrencyAmount(CurrencyID::Money);
}

// Any size: a kept copy may be far bigger than the game reads.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DamagedFilesTest : public ::testing::TestWithParam<int> {
protected:
    // The folders of a game played once: money saved, notifications scheduled, remote
    // values and the assets beside them.
    static void SetUpTestSuite() {
        played = FreshFolder("played");
        fs::copy(engine::DefaultAssetsFolder(), played / "assets", fs::copy_options::recursive);
        fs::create_directories(played / "data");
        engine::WriteFileAtomically(played / "data" / "remote_config.json", R"({"ad_and_shop":"2"})");
        engine::TestHost::Options o;
        o.dataDir = played / "data";
        o.assetsDir = played / "assets";
        GameHost game(o);
        ASSERT_TRUE(game.StepUntilState<LevelState>(30));
        AllServices::Container().Single<CurrencyService>()->AddCurrency(CurrencyID::Money, SavedMoney,
                                                                        nullptr, true);
        game.host().engine().SendPause(true);
        game.host().engine().SendPause(false);
        keyListWrongTypes = Ostrel::Encryption::AESEncryption(R"({"keys":"none"})");
        keyListDeep = Ostrel::Encryption::AESEncryption("{\"keys\":" + damaged::Nested(50000) + "}");
    }
    static void TearDownTestSuite() { fs::remove_all(played); }

    static fs::path played;
    static std::string keyListWrongTypes, keyListDeep;
};
fs::path DamagedFilesTest::played;
std::string DamagedFilesTest::keyListWrongTypes, DamagedFilesTest::keyListDeep;
} // namespace

TEST_P(DamagedFilesTest, NoDamageCrashesHangsOrLosesTheGame) {
    ASSERT_TRUE(fs::is_regular_file(played / "data" / "notifications.json"));
    ASSERT_TRUE(fs::is_regular_file(played / "data" / "prefs.json"));
    const std::vector<ReadFile> files = {
        {"data/data.json", "data.json is damaged", R"({"currencyData":{"currencyEntities":"lots"}})",
         "{\"battleBotNicknames\":" + damaged::Nested(50000) + "}", true},
        {"data/prefs.json", "prefs.json", R"({"firstLaunch":{"type":"int","value":"yes"}})",
         damaged::Nested(50000), true},
        {"data/notifications.json", "notifications.json is damaged", R"({"notifications":[{"id":"one"}]})",
         "{\"channels\":" + damaged::Nested(50000) + "}", true},
        {"data/remote_config.json", "[GameAnalytics]", R"({"ad_and_shop":{"strategy":2}})",
         damaged::Nested(50000), false},
        {"assets/OstrelGames/SdkKeys.txt", "Start-up stopped: the SDK key list 'OstrelGames/SdkKeys'",
         keyListWrongTypes, keyListDeep, false},
    };
    const ReadFile& file = files.at(static_cast<std::size_t>(GetParam()));
    const fs::path run = FreshFolder("run");
    for (const auto& damage : damaged::All()) {
        SCOPED_TRACE(file.path + ", " + damage.what);
        fs::remove_all(run);
        fs::copy(played, run, fs::copy_options::recursive);
        const fs::path target = run / file.path;
        const auto original = engine::ReadWholeFile(target);
        ASSERT_TRUE(original);
        const std::string text = damaged::IsText(damage.kind)
                                     ? damaged::Text(damage.kind, *original, file.wrongTypes, file.deep)
                                     : "";
        damaged::Put(target, damage.kind, text);

        engine::LogCapture log;
        {
            engine::TestHost::Options o;
            o.dataDir = run / "data";
            o.assetsDir = run / "assets";
            GameHost game(o);
            ASSERT_TRUE(game.StepUntilState<LevelState>(30));
            EXPECT_TRUE(log.Contains(file.logged)) << "no log line tells of the damage";
            if (file.path == "data/data.json") {
                EXPECT_FLOAT_EQ(Money(), 0); // a new game, beside the kept one
            } else {
                EXPECT_FLOAT_EQ(Money(), SavedMoney);
            }
            game.host().engine().SendPause(true);
        }
        if (!file.keptAside)
            continue;
        const std::string stem = fs::path(file.path).stem().string();
        const auto kept = damaged::KeptCopies(run / "data", stem + ".damaged-");
        if (file.path == "data/prefs.json" && damage.kind == Kind::WrongTypes) {
            EXPECT_TRUE(kept.empty()); // one bad entry costs only itself
            continue;
        }
        ASSERT_EQ(kept.size(), 1u);
        if (damaged::IsText(damage.kind)) {
            EXPECT_TRUE(Contents(run / "data" / kept[0]) == text) << kept[0] << " is not the damaged file";
        }
    }
    fs::remove_all(run);
}

// Saved game, preferences, notifications, remote values, the key list.
INSTANTIATE_TEST_SUITE_P(EachFile, DamagedFilesTest, ::testing::Range(0, 5));

// Damaged preferences on a full disk: the start that cannot write their replacement says
// so, and the damaged file stays as the sign that the game ran before, so the next start
// still loads the saved game instead of taking it for an old one.
TEST_F(DamagedFilesTest, DamagedPreferencesOnAFullDiskNeverCostTheSavedGame) {
    for (const Kind kind : {Kind::Truncated, Kind::Empty, Kind::Folder, Kind::Fifo, Kind::Link})
        for (const bool keepingAsideFails : {false, true}) {
            const fs::path run = FreshFolder("full");
            fs::remove_all(run);
            fs::copy(played, run, fs::copy_options::recursive);
            const fs::path prefs = run / "data" / "prefs.json";
            const std::string text =
                damaged::IsText(kind) ? damaged::Text(kind, *engine::ReadWholeFile(prefs), "", "") : "";
            SCOPED_TRACE(damaged::IsText(kind) ? "text " + std::to_string(text.size()) : "special");
            SCOPED_TRACE(keepingAsideFails ? "nothing can be kept aside" : "only writes fail");
            damaged::Put(prefs, kind, text);
            engine::TestHost::Options o;
            o.dataDir = run / "data";
            o.assetsDir = run / "assets";
            {
                o.fullDisk = [=](const std::string& name, bool keepingAside) {
                    return name == "prefs.json" && (keepingAsideFails || !keepingAside);
                };
                engine::LogCapture log;
                GameHost game(o);
                ASSERT_TRUE(game.StepUntilState<LevelState>(30));
                EXPECT_FLOAT_EQ(Money(), SavedMoney);
                EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Saving preferences failed"));
                EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                         "This start could not be recorded in the preferences"));
                game.host().engine().SendPause(true);
            }
            EXPECT_TRUE(fs::exists(fs::symlink_status(prefs)))
                << "the damaged preferences went before a new file was there";
            {
                o.fullDisk = nullptr;
                engine::LogCapture log;
                GameHost game(o);
                ASSERT_TRUE(game.StepUntilState<LevelState>(30));
                EXPECT_FLOAT_EQ(Money(), SavedMoney);
                EXPECT_FALSE(log.Contains("first start"));
                game.host().engine().SendPause(true);
            }
            EXPECT_TRUE(damaged::KeptCopies(run / "data", "data.old-").empty());
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(prefs)));
            const auto kept = damaged::KeptCopies(run / "data", "prefs.damaged-");
            ASSERT_FALSE(kept.empty());
            if (damaged::IsText(kind)) {
                for (const auto& copy : kept)
                    EXPECT_TRUE(Contents(run / "data" / copy) == text) << copy << " is not the damaged file";
            }
            fs::remove_all(run);
        }
}

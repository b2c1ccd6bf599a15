#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/AtomicFile.h"
#include "engine/Json.h"

namespace {
std::string ReadFile(const std::filesystem::path& path) {
    return engine::ReadWholeFile(path).value_or("");
}

// The game executable's headless session, as a user starts it, with its console kept apart.
struct HeadlessRun {
    int exitCode = -1;
    std::string out, err, engineLog;
    std::filesystem::path dataDir;
};

class HeadlessSessionTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (!work.empty())
            std::filesystem::remove_all(work);
    }

    HeadlessRun Run(const std::string& options) {
        NewWork();
        return Launch("", options + " --data-dir '" + (work / "data").string() + "'", work / "data");
    }

    // A fresh working folder for the next run; the last one's goes.
    void NewWork() {
        if (!work.empty())
            std::filesystem::remove_all(work);
        work = std::filesystem::temp_directory_path() /
               ("lg-headless-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(work);
    }

    // Runs in `work` with `environment` ("NAME=value ...") before the command; the data
    // folder is where the run is expected to keep its files.
    HeadlessRun Launch(const std::string& environment, const std::string& options,
                       const std::filesystem::path& dataDir) {
        HeadlessRun run;
        run.dataDir = dataDir;
        const std::string command = environment + " '" + LG_GAME_EXECUTABLE + "' --headless --seed 1 " +
                                    options + " >'" + (work / "out").string() + "' 2>'" +
                                    (work / "err").string() + "'";
        const int status = std::system(command.c_str());
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadFile(work / "out");
        run.err = ReadFile(work / "err");
        run.engineLog = ReadFile(run.dataDir / "engine.log");
        return run;
    }

    struct Watched {
        double seconds;
        std::string type, placement;
    };
    // The adverts watched to their end, from the analytics records, in order.
    std::vector<Watched> WatchedAdverts(const HeadlessRun& run) {
        std::vector<Watched> watched;
        std::istringstream lines(ReadFile(run.dataDir / "events.jsonl"));
        std::string line;
        while (std::getline(lines, line)) {
            auto record = engine::Json::parse(line, nullptr, false);
            if (record.is_discarded() || record.value("service", "") != "GameAnalytics")
                continue;
            const auto& args = record["args"];
            if (args.value("eventName", "") != "video_ads_watch")
                continue;
            const auto& fields = args["customFields"];
            watched.push_back({record.value("frame", 0) / 60.0, fields.value("ad_type", ""),
                               fields.value("ad_placement", "")});
        }
        return watched;
    }

    std::filesystem::path work;
};
} // namespace

TEST_F(HeadlessSessionTest, TenMinutesWithTheDefaultValuesPaceTheFirstInterstitialAndCountTheAdverts) {
    HeadlessRun run = Run("--minutes 10");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    // The console: a line a minute and the summary, which counts the adverts.
    for (int minute = 1; minute <= 10; ++minute)
        EXPECT_NE(run.out.find("minute " + std::to_string(minute) + ": "), std::string::npos) << minute;
    std::smatch counts;
    ASSERT_TRUE(std::regex_search(run.out, counts,
                                  std::regex(R"((\d+) interstitials shown, (\d+) rewarded adverts watched, )"
                                             R"((\d+) countdowns shown)")))
        << run.out;
    EXPECT_GE(std::stoi(counts[1]), 1);
    EXPECT_GE(std::stoi(counts[3]), std::stoi(counts[1]));

    // The first interstitial's countdown starts once 150 s of play have counted. Later only when
    // something the pacing honours held it: a rewarded advert's cool-down, or a battle away from
    // the level (then it is the one asked for on the return).
    const auto watched = WatchedAdverts(run);
    auto first = std::find_if(watched.begin(), watched.end(),
                              [](const Watched& w) { return w.type == "Interstitial"; });
    ASSERT_NE(first, watched.end());
    const double countdownStart = first->seconds - 5.0;
    EXPECT_GE(countdownStart, 150.0);
    if (countdownStart >= 152.0) {
        const bool coolingDown = std::any_of(watched.begin(), first, [&](const Watched& w) {
            return w.type == "Rewarded" && countdownStart - w.seconds <= 32.0;
        });
        EXPECT_TRUE(coolingDown || first->placement == "ad_interstitial_return_to_menu")
            << first->placement << " at " << first->seconds << " s";
    }
    EXPECT_NE(std::find_if(watched.begin(), watched.end(),
                           [](const Watched& w) { return w.placement == "ad_interstitial_in_middle_game"; }),
              watched.end());
    // Every second in the level counted, to the session's last minute (which may be a battle).
    const auto prefs = engine::Json::parse(ReadFile(run.dataDir / "prefs.json"), nullptr, false);
    ASSERT_FALSE(prefs.is_discarded());
    const int counted = prefs["playedTime"].value("value", 0);
    EXPECT_GT(counted, 500);
    EXPECT_LE(counted, 600);

    // The engine log is in the data folder; the console shows only its warnings and errors.
    EXPECT_NE(run.engineLog.find("[SDKes] GameAnalytics Initilize"), std::string::npos);
    EXPECT_EQ(run.out.find("[SDKes]"), std::string::npos);
    std::istringstream errLines(run.err);
    std::string line;
    while (std::getline(errLines, line)) {
        if (line.empty())
            continue;
        EXPECT_TRUE(line.rfind("warning: ", 0) == 0 || line.rfind("error: ", 0) == 0) << line;
        EXPECT_NE(run.engineLog.find(line), std::string::npos) << line;
    }
}

TEST_F(HeadlessSessionTest, VerboseShowsTheWholeEngineLog) {
    HeadlessRun run = Run("--minutes 0.1 --verbose");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.err.find("[SDKes] GameAnalytics Initilize"), std::string::npos) << run.err;
    EXPECT_NE(run.engineLog.find("[SDKes] GameAnalytics Initilize"), std::string::npos);
    EXPECT_NE(run.out.find("summary: "), std::string::npos);
}

// A game saved with its counters at the top of the int range plays on with them there.
TEST_F(HeadlessSessionTest, ASessionOnCountersAtTheIntMaximumKeepsThemThere) {
    NewWork();
    const auto data = work / "data";
    std::filesystem::create_directories(data);
    const int top = std::numeric_limits<int>::max();
    engine::Json prefs = {{"firstLaunch", {{"type", "int"}, {"value", 1}}}};
    for (const char* key : {"LaunchCount", "LevelStartCount", "RewardedLevelIndex"})
        prefs[key] = {{"type", "int"}, {"value", top}};
    engine::WriteFileAtomically(data / "prefs.json", prefs.dump());
    engine::Json upgrades = engine::Json::array();
    for (int type = 0; type < 3; ++type)
        upgrades.push_back({{"upgradeType", type}, {"upgradeLevel", top}});
    engine::WriteFileAtomically(data / "data.json",
                                engine::Json{{"playerSportObjectsData", {{"currObjectIndex", top}}},
                                             {"upgradesData", {{"upgradeDatas", upgrades}}}}
                                    .dump());

    HeadlessRun run = Launch("", "--minutes 0.5 --data-dir '" + data.string() + "'", data);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("sport object 2147483647, level 2147483647;"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("-2147483648"), std::string::npos) << run.out;
    const auto kept = engine::Json::parse(ReadFile(data / "prefs.json"), nullptr, false);
    ASSERT_FALSE(kept.is_discarded());
    EXPECT_EQ(kept["LaunchCount"].value("value", 0), top);
    EXPECT_EQ(kept["LevelStartCount"].value("value", 0), top);
    EXPECT_EQ(kept["RewardedLevelIndex"].value("value", 0), 2); // the last of the three offers
}

// A tester picks the folder with --data-dir or leaves the platform's default; either
// way the engine log lies beside the game's own files and holds the engine's start.
TEST_F(HeadlessSessionTest, TheEngineLogIsInTheDataFolderTheGameUses) {
    const struct {
        const char* what;
        std::string environment; // {work} stands for the working folder
        std::string option;
        std::string folder; // in the working folder
    } cases[] = {
        {"--data-dir", "env XDG_DATA_HOME='{work}/xdg' HOME='{work}/home'", "--data-dir '{work}/chosen'",
         "chosen"},
        {"XDG_DATA_HOME", "env XDG_DATA_HOME='{work}/xdg' HOME='{work}/home'", "", "xdg/lifting-game"},
        {"HOME", "env -u XDG_DATA_HOME HOME='{work}/home'", "", "home/.local/share/lifting-game"},
        {"empty XDG_DATA_HOME", "env XDG_DATA_HOME= HOME='{work}/home'", "",
         "home/.local/share/lifting-game"},
    };
    const auto inWork = [this](std::string text) {
        for (auto at = text.find("{work}"); at != std::string::npos; at = text.find("{work}"))
            text.replace(at, 6, work.string());
        return text;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewWork();
        const std::filesystem::path folder = work / c.folder;
        std::filesystem::create_directories(folder);
        engine::WriteFileAtomically(folder / "prefs.json", "[]"); // warned of while the engine starts
        HeadlessRun run = Launch(inWork(c.environment), inWork(c.option + " --minutes 0.1"), folder);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_NE(run.out.find("data folder " + folder.string() + "\n"), std::string::npos) << run.out;
        EXPECT_NE(run.engineLog.find("Preferences file prefs.json is damaged"), std::string::npos)
            << run.engineLog;
        EXPECT_NE(run.engineLog.find("[SDKes] GameAnalytics Initilize"), std::string::npos);
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / "prefs.json"));
        for (const char* other : {"chosen", "xdg", "home"})
            if (c.folder.rfind(other, 0) != 0) {
                EXPECT_FALSE(std::filesystem::exists(work / other)) << other;
            }
    }
}

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameProcess.h"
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

    // The play time in the saved game, in game seconds; negative when there is none.
    static double SavedPlayTime(const std::filesystem::path& dataDir) {
        const auto saved = engine::Json::parse(ReadFile(dataDir / "data.json"), nullptr, false);
        return saved.is_object() ? saved.value("timer", -1.0) : -1.0;
    }

    // A headless session that would play for days, started in `work` with its console
    // in "out" and "err" there; with `user`, as that user.
    std::unique_ptr<apptest::GameProcess> StartEndless(const std::filesystem::path& dataDir, int user = -1) {
        return std::make_unique<apptest::GameProcess>(
            std::vector<std::string>{"--headless", "--seed", "1", "--minutes", "100000", "--data-dir",
                                     dataDir.string()},
            work / "out", work / "err", user);
    }

    void ExpectASecondGameRefusedWhileTheFirstPlaysOn(const std::filesystem::path& data, int user);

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
        // A relative base folder counts as unset; it would move with the working folder.
        {"relative XDG_DATA_HOME", "cd '{work}' && env XDG_DATA_HOME=xdg HOME='{work}/home'", "",
         "home/.local/share/lifting-game"},
        {"relative HOME", "cd '{work}' && env -u XDG_DATA_HOME HOME=home", "", "lifting-game-data"},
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
        for (const char* other : {"chosen", "xdg", "home", "lifting-game-data"})
            if (c.folder.rfind(other, 0) != 0) {
                EXPECT_FALSE(std::filesystem::exists(work / other)) << other;
            }
    }
}

// A terminal closing, Ctrl-C and a shutdown all mean the player leaves: the app is
// paused, which writes the saved game, and the session ends with its summary. A
// console that went away only fails the game's writes to it.
TEST_F(HeadlessSessionTest, ASignalToLeaveOrAClosedConsoleStillSavesTheSession) {
    const struct {
        const char* what;
        int signal; // sent once the first minute is played; 0: the session plays its two minutes
        int exitCode;
    } cases[] = {
        {"SIGTERM", SIGTERM, 128 + SIGTERM},
        {"SIGINT", SIGINT, 128 + SIGINT},
        {"SIGHUP", SIGHUP, 128 + SIGHUP},
        {"a closed console", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewWork();
        const auto data = work / "data";
        std::unique_ptr<apptest::GameProcess> game;
        if (c.signal) {
            game = StartEndless(data);
            ASSERT_TRUE(game->WaitFor(work / "out", "minute 1: ", 120)) << ReadFile(work / "err");
            game->Signal(c.signal);
        } else {
            game = std::make_unique<apptest::GameProcess>(
                std::vector<std::string>{"--headless", "--seed", "1", "--minutes", "2", "--data-dir",
                                         data.string()},
                "", work / "err");
        }
        EXPECT_EQ(game->Wait(60), c.exitCode) << ReadFile(work / "err");
        EXPECT_GE(SavedPlayTime(data), 60.0);
        if (c.signal) {
            const std::string out = ReadFile(work / "out");
            EXPECT_NE(out.find("summary: "), std::string::npos) << out;
            EXPECT_NE(out.find("headless session: "), std::string::npos) << out;
        }
    }
}

// A second name of an outside file in a log's place: the game plays, says so, and the
// outside file keeps its text.
TEST_F(HeadlessSessionTest, AHardLinkAsALogLeavesTheFileItNamesAlone) {
    for (const char* log : {"engine.log", "events.jsonl"}) {
        SCOPED_TRACE(log);
        NewWork();
        const auto data = work / "data";
        std::filesystem::create_directories(data);
        engine::WriteFileAtomically(work / "theirs.txt", "theirs\n");
        std::filesystem::create_hard_link(work / "theirs.txt", data / log);
        HeadlessRun run = Launch("", "--minutes 0.2 --data-dir '" + data.string() + "'", data);
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_NE(run.err.find("cannot write " + (data / log).string() + ": a file with more than one name"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(ReadFile(work / "theirs.txt"), "theirs\n");
        EXPECT_NE(run.out.find("summary: "), std::string::npos) << run.out;
    }
}

// Started under nohup, or as a shell's background job, the game keeps ignoring what it
// was started ignoring; the other signals still end it, saved.
TEST_F(HeadlessSessionTest, ASignalIgnoredWhenTheGameStartsStaysIgnored) {
    NewWork();
    const auto data = work / "data";
    apptest::GameStart start;
    start.options = {"--headless", "--seed", "1", "--minutes", "100000", "--data-dir", data.string()};
    start.out = work / "out";
    start.err = work / "err";
    start.ignoredSignals = {SIGHUP, SIGINT};
    apptest::GameProcess game(start);
    ASSERT_TRUE(game.WaitFor(work / "out", "minute 1: ", 120)) << ReadFile(work / "err");
    game.Signal(SIGHUP);
    game.Signal(SIGINT);
    EXPECT_TRUE(game.WaitFor(work / "out", "minute 3: ", 120)) << ReadFile(work / "err");
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(60), 128 + SIGTERM) << ReadFile(work / "err");
    EXPECT_GE(SavedPlayTime(data), 180.0);
}

namespace {
// A console that takes nothing: the writing end for the game and what keeps it so.
struct StuckConsole {
    int game = -1;
    int held = -1; // the reading end or the terminal's other side, never read
    ~StuckConsole() {
        for (int fd : {game, held})
            if (fd >= 0)
                ::close(fd);
    }
};

// A pipe nobody reads, already full.
void FillPipeNobodyReads(StuckConsole& console) {
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    console.held = ends[0];
    console.game = ends[1];
    ASSERT_EQ(::fcntl(console.game, F_SETFL, O_NONBLOCK), 0);
    const std::string page(4096, '.');
    while (::write(console.game, page.data(), page.size()) > 0) {
    }
    while (::write(console.game, ".", 1) > 0) {
    }
    ASSERT_EQ(errno, EAGAIN);
    // The game's writes wait as they would on any pipe.
    ASSERT_EQ(::fcntl(console.game, F_SETFL, 0), 0);
}

// A terminal whose output is paused, as Ctrl-S pauses it.
void PauseTerminal(StuckConsole& console) {
    console.held = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (console.held < 0 || ::grantpt(console.held) != 0 || ::unlockpt(console.held) != 0)
        GTEST_SKIP() << "no terminal to pause here";
    console.game = ::open(::ptsname(console.held), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(console.game, 0);
    ASSERT_EQ(::tcflow(console.game, TCOOFF), 0);
}
} // namespace

// A reader that is stopped or busy, or a paused terminal, holds neither the game nor
// the player leaving it: the session is saved and the game ends as a signal asks.
TEST_F(HeadlessSessionTest, ASignalToLeaveSavesTheSessionWhileNobodyTakesTheConsole) {
    const struct {
        const char* what;
        void (*make)(StuckConsole&);
        bool errToo; // standard error goes there too, the whole engine log with it
    } consoles[] = {
        {"a full pipe nobody reads", FillPipeNobodyReads, false},
        {"a full pipe nobody reads, for both streams", FillPipeNobodyReads, true},
        {"a paused terminal", PauseTerminal, false},
    };
    for (const auto& console : consoles) {
        for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(std::string(console.what) + ", signal " + std::to_string(signal));
            NewWork();
            const auto data = work / "data";
            StuckConsole stuck;
            console.make(stuck);
            if (testing::Test::IsSkipped())
                return;
            ASSERT_GE(stuck.game, 0);
            apptest::GameStart start;
            start.options = {"--headless", "--seed", "1", "--minutes", "100000", "--data-dir", data.string()};
            if (console.errToo)
                start.options.push_back("--verbose");
            start.err = work / "err";
            start.outDescriptor = stuck.game;
            start.errToo = console.errToo;
            apptest::GameProcess game(start);
            // Past its first minute, the game has had its first progress line to write.
            ASSERT_TRUE(game.WaitFor(data / "events.jsonl",
                                     "\"progression01\":\"Play_Minutes\",\"progression02\":\"2\"", 120))
                << ReadFile(work / "err");
            game.Signal(signal);
            EXPECT_EQ(game.Wait(1), 128 + signal) << ReadFile(work / "err");
            EXPECT_GE(SavedPlayTime(data), 60.0);
        }
    }
}

// Two games on one data folder would each write over the other's saves: with `user`
// both run as that user.
void HeadlessSessionTest::ExpectASecondGameRefusedWhileTheFirstPlaysOn(const std::filesystem::path& data,
                                                                       int user) {
    auto first = StartEndless(data, user);
    ASSERT_TRUE(first->WaitFor(work / "out", "minute 1: ", 120)) << ReadFile(work / "err");
    const struct {
        const char* what;
        std::vector<std::string> options;
    } cases[] = {
        {"headless", {"--headless"}},
        {"in a window (headless with no display)", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> options = c.options;
        options.insert(options.end(), {"--minutes", "1", "--seconds", "5", "--data-dir", data.string()});
        apptest::GameProcess second(options, work / "second-out", work / "second-err", user);
        EXPECT_EQ(second.Wait(60), 1);
        const std::string err = ReadFile(work / "second-err");
        EXPECT_NE(err.find("error: another game is using the data folder " + data.string()),
                  std::string::npos)
            << err;
        EXPECT_EQ(ReadFile(work / "second-out").find("minute"), std::string::npos);
    }
    // The first game's log is whole, and it plays on to the end the player asks for.
    EXPECT_NE(ReadFile(data / "engine.log").find("[SDKes] GameAnalytics Initilize"), std::string::npos);
    const std::string out = ReadFile(work / "out");
    int played = 0;
    while (out.find("minute " + std::to_string(played + 1) + ": ") != std::string::npos)
        ++played;
    ASSERT_TRUE(first->WaitFor(work / "out", "minute " + std::to_string(played + 1) + ": ", 120));
    first->Signal(SIGTERM);
    EXPECT_EQ(first->Wait(60), 128 + SIGTERM) << ReadFile(work / "err");
    EXPECT_GE(SavedPlayTime(data), 60.0 * (played + 1));
}

// Earlier games locked a file in the folder; whatever lies in its place now keeps no
// second game in or out, and nothing there is followed.
TEST_F(HeadlessSessionTest, ASecondGameOnAFolderInUseRefusesToStartAndTheFirstPlaysOn) {
    const struct {
        const char* what;
        void (*place)(const std::filesystem::path& lock, const std::filesystem::path& outside);
    } cases[] = {
        {"nothing", [](const auto&, const auto&) {}},
        {"a link out of the folder",
         [](const auto& lock, const auto& outside) {
             std::filesystem::create_directories(outside);
             std::filesystem::create_symlink(outside / "theirs", lock);
         }},
        {"a link to nothing",
         [](const auto& lock, const auto& outside) { std::filesystem::create_symlink(outside, lock); }},
        {"a FIFO", [](const auto& lock, const auto&) { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); }},
        {"a folder", [](const auto& lock, const auto&) { std::filesystem::create_directories(lock); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewWork();
        const auto data = work / "data";
        std::filesystem::create_directories(data);
        c.place(data / "game.lock", work / "outside");
        ExpectASecondGameRefusedWhileTheFirstPlaysOn(data, -1);
        EXPECT_FALSE(std::filesystem::exists(work / "outside" / "theirs"));
    }
}

// A file the game may not open in that place changes nothing either. Root opens every
// file, so as root both games run as an unprivileged user.
TEST_F(HeadlessSessionTest, AFileTheGameCannotOpenInTheOldLocksPlaceKeepsNoSecondGameOut) {
    const bool root = ::geteuid() == 0;
    if (root && !apptest::CanRunAsAnotherUser())
        GTEST_SKIP() << "the games cannot be started as another user here";
    const int user = root ? 65534 : -1;
    const struct {
        const char* what;
        mode_t mode;
        bool rootOwned;
    } cases[] = {
        {"a file of mode 0000", 0, false},
        {"a root-owned file of mode 0600", 0600, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.rootOwned && !root) {
            std::printf("not run without root: %s\n", c.what);
            continue;
        }
        NewWork();
        const auto data = work / "data";
        std::filesystem::create_directories(data);
        const auto lock = data / "game.lock";
        ASSERT_EQ(::close(::open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL, c.mode)), 0);
        if (user >= 0) {
            ASSERT_EQ(::chown(data.c_str(), user, user), 0);
            if (!c.rootOwned) {
                ASSERT_EQ(::chown(lock.c_str(), user, user), 0);
            }
        }
        ExpectASecondGameRefusedWhileTheFirstPlaysOn(data, user);
        struct stat saved {};
        ASSERT_EQ(::stat((data / "data.json").c_str(), &saved), 0);
        EXPECT_EQ(saved.st_uid, root ? static_cast<uid_t>(user) : ::geteuid()); // the games ran as meant
    }
}

TEST_F(HeadlessSessionTest, WithNoHomeNoXdgFolderAndNoWorkingFolderTheGameSaysItHasNoDataFolder) {
    NewWork();
    const std::string gone = (work / "gone").string();
    std::filesystem::create_directories(gone);
    HeadlessRun run = Launch("cd '" + gone + "' && rmdir '" + gone + "' && env -u XDG_DATA_HOME -u HOME",
                             "--minutes 0.1", work / "none");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("error: no data folder: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--data-dir"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("headless session"), std::string::npos) << run.out;
}

// A folder that could not keep the session stops the start, as no folder at all does:
// nothing is played that would be lost.
TEST_F(HeadlessSessionTest, ADataFolderThatCannotBeMadeOrWrittenStopsTheStart) {
    NewWork();
    engine::WriteFileAtomically(work / "file", "kept");
    const struct {
        const char* what;
        std::filesystem::path folder;
    } cases[] = {
        {"a folder that cannot be made", "/proc/self/lifting-game"},
        {"a folder where nothing can be written", "/proc/self"},
        {"a file in the folder's place", work / "file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessRun run = Launch("", "--minutes 0.1 --data-dir '" + c.folder.string() + "'", c.folder);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find("error: cannot use the data folder " + c.folder.string() + ": "),
                  std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find("--data-dir"), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("minute"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("headless session"), std::string::npos) << run.out;
    }
    EXPECT_EQ(ReadFile(work / "file"), "kept");
}

// Saves that did not reach the disk fail the run, even one that a signal ended: here
// the data folder gives way to a file while the game plays.
TEST_F(HeadlessSessionTest, FailedSavesEndTheRunWithAnError) {
    NewWork();
    const auto data = work / "data";
    auto game = StartEndless(data);
    ASSERT_TRUE(game->WaitFor(work / "out", "minute 1: ", 120)) << ReadFile(work / "err");
    ASSERT_TRUE(apptest::PutFileInFoldersPlace(data, work / "moved"));
    game->Signal(SIGTERM);
    EXPECT_EQ(game->Wait(60), 1) << ReadFile(work / "err");
    EXPECT_NE(ReadFile(work / "err").find("error: writing data.json failed: "), std::string::npos)
        << ReadFile(work / "err");
}

TEST_F(HeadlessSessionTest, AReadOnlyDataFolderStopsTheStart) {
    // Root writes in a read-only folder: as root the game runs as a user who cannot.
    const bool root = ::geteuid() == 0;
    if (root && !apptest::CanRunAsAnotherUser())
        GTEST_SKIP() << "the game cannot be started as another user here";
    const int user = root ? 65534 : -1;
    NewWork();
    const auto folder = work / "read-only";
    std::filesystem::create_directories(folder);
    if (user >= 0) {
        ASSERT_EQ(::chown(folder.c_str(), user, user), 0);
    }
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    apptest::GameProcess game({"--headless", "--minutes", "0.1", "--data-dir", folder.string()}, work / "out",
                              work / "err", user);
    EXPECT_EQ(game.Wait(60), 1) << ReadFile(work / "err");
    EXPECT_NE(ReadFile(work / "err").find("error: cannot use the data folder " + folder.string() + ": "),
              std::string::npos)
        << ReadFile(work / "err");
    EXPECT_EQ(ReadFile(work / "out").find("headless session"), std::string::npos) << ReadFile(work / "out");
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

namespace {
// The peak memory a headless session reports, in megabytes, when the process that
// becomes the game first holds `heldMegabytes` of memory; negative when none is told.
double ReportedPeakMemory(const std::filesystem::path& work, std::size_t heldMegabytes) {
    const std::string out = (work / "peak-out").string();
    const std::string data = (work / "peak-data").string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only what is safe between fork and exec.
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::dup2(fd, 1) < 0)
            ::_exit(127);
        if (heldMegabytes > 0 && ::mmap(nullptr, heldMegabytes << 20, PROT_READ | PROT_WRITE,
                                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0) == MAP_FAILED)
            ::_exit(127);
        ::execl(LG_GAME_EXECUTABLE, LG_GAME_EXECUTABLE, "--headless", "--minutes", "0", "--data-dir",
                data.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::smatch peak;
    const std::string text = ReadFile(out);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        !std::regex_search(text, peak, std::regex(R"(peak memory ([0-9.]+) MB)")))
        return -1;
    return std::stod(peak[1]);
}
} // namespace

// What the process held before it became the game is not the game's.
TEST_F(HeadlessSessionTest, ThePeakMemoryIsTheGamesOwn) {
    NewWork();
    const double own = ReportedPeakMemory(work, 0);
    ASSERT_GT(own, 0);
    const auto held = static_cast<std::size_t>(2 * own) + 64;
    const double afterHolding = ReportedPeakMemory(work, held);
    ASSERT_GT(afterHolding, 0);
    EXPECT_LT(afterHolding, static_cast<double>(held));
}

/*
 * Plays the real game once to get a genuine data folder, harms that folder while no game runs,
 * then boots a second game on it and compares what was logged with what lies on disk. The tests
 * share this path: PlayedOnce makes the folder, a LogCapture opened before the second boot
 * collects its messages, and KeptCopies lists the files moved aside. The second host lives in an
 * inner block, so it is destroyed before the final checks on the folder. The last test covers the
 * opposite outcome, where the move fails and the start must stop with the old file intact.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Scripts/Infrastructure/GameBootstrapper.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "e2e/GameHost.h"
#include "engine/AtomicFile.h"
#include "engine/DamagedCopies.h"
#include "engine/Log.h"

using damaged::Kind;
using e2e::GameHost;
namespace fs = std::filesystem;

namespace {
// Compares the whole line, so a warning with a different kept name or extra words does not count,
// nor does the same text logged at another level.
bool HasWarning(const engine::LogCapture& log, const std::string& text) {
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Warning && line.text == text)
            return true;
    return false;
}

// The data folder of a game played once, as far as the level, and left.
fs::path PlayedOnce(const std::string& name) {
    // The process id keeps test processes running side by side out of each other's folders; `name`
    // separates the tests within one process.
    const fs::path data = fs::temp_directory_path() / ("lg-kept-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(data);
    engine::TestHost::Options o;
    o.dataDir = data;
    GameHost game(o);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot be
    // used in a function that returns a path.
    EXPECT_TRUE(game.StepUntilState<LevelState>(30));
    // Pausing writes the saved game, so data.json is on disk before the host goes away at the end
    // of this function.
    game.host().engine().SendPause(true);
    return data;
}
} // namespace

// A tester who damages a data file sees, on the next start, one warning that names
// the kept copy exactly as it lies in the data folder.
TEST(KeptAsideWarningTest, TheWarningNamesTheKeptCopy) {
    const struct {
        const char* what;
        std::function<void(const fs::path& data)> damage;
        std::string keptPrefix;
        std::string before, after; // the warning: before + kept name + after
    } cases[] = {
        {"preferences as a folder", [](const fs::path& d) { damaged::Put(d / "prefs.json", Kind::Folder); },
         "prefs.damaged-", "Preferences file prefs.json is damaged (a folder, not a file); kept it as ",
         " and started with default preferences"},
        {"preferences as a link", [](const fs::path& d) { damaged::Put(d / "prefs.json", Kind::Link); },
         "prefs.damaged-",
         "Preferences file prefs.json is damaged (a symbolic link, not a file); kept it as ",
         " and started with default preferences"},
        {"notifications as a FIFO",
         [](const fs::path& d) { damaged::Put(d / "notifications.json", Kind::Fifo); },
         "notifications.damaged-",
         "[LocalNotifications] notifications.json is damaged (not a regular file); kept it as ",
         ", starting empty"},
        {"saved game as a folder", [](const fs::path& d) { damaged::Put(d / "data.json", Kind::Folder); },
         "data.damaged-", "data.json is damaged (a folder, not a file); kept it as ",
         " and started a new game"},
        {"saved game without preferences", [](const fs::path& d) { fs::remove(d / "prefs.json"); },
         "data.old-", "data.json was there on a first start; kept it as ", " and started a new game"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path data = PlayedOnce("warning");
        c.damage(data);
        // Must exist before the host: the warning is logged while the game boots.
        engine::LogCapture log;
        {
            engine::TestHost::Options o;
            o.dataDir = data;
            GameHost game(o);
            EXPECT_TRUE(game.StepUntilState<LevelState>(30));
        }
        const auto kept = damaged::KeptCopies(data, c.keptPrefix);
        // Fatal, since kept[0] is read next and an empty list has no first element.
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(HasWarning(log, c.before + kept[0] + c.after)) << c.before + kept[0] + c.after;
        fs::remove_all(data);
    }
}

// Copies kept under one moment (headless runs all start at the same simulated time)
// never use up the names: the next one takes a further number.
TEST(KeptAsideWarningTest, KeptNamesNeverRunOut) {
    const fs::path data = PlayedOnce("names");
    engine::WriteFileAtomically(data / "data.json", "{broken");
    // The moment the test host's boot keeps a copy at.
    const std::string stem = "data.damaged-2027-01-01T00-00-00Z";
    // The first copy carries no number and the numbered ones start at 2, so this file and the
    // loop's 998 make 999 taken names, leaving -1000 as the next.
    engine::WriteFileAtomically(data / (stem + ".json"), "an earlier copy");
    for (int n = 2; n <= 999; ++n)
        engine::WriteFileAtomically(data / (stem + "-" + std::to_string(n) + ".json"), "an earlier copy");
    engine::LogCapture log;
    {
        engine::TestHost::Options o;
        o.dataDir = data;
        GameHost game(o);
        EXPECT_TRUE(game.StepUntilState<LevelState>(30));
        game.host().engine().SendPause(true);
    }
    const std::string kept = stem + "-1000.json";
    // The content shows that the broken save itself was moved here, as the planted copies hold
    // other text.
    EXPECT_EQ(engine::ReadWholeFile(data / kept), "{broken");
    const std::string told = "; kept it as " + kept + " and started a new game";
    bool warned = false;
    // Only the start and end of the line are compared, which leaves the reason inside the brackets
    // free to vary.
    for (const auto& line : log.Lines())
        warned |= line.level == engine::LogLevel::Warning &&
                  line.text.rfind("data.json is damaged (", 0) == 0 && line.text.size() > told.size() &&
                  line.text.ends_with(told);
    EXPECT_TRUE(warned) << told;
    EXPECT_EQ(damaged::KeptCopies(data, "data.damaged-").size(), 1000u);
    fs::remove_all(data);
}

// A saved game that cannot be moved out of the way stops the start: no new game is
// played over it.
TEST(KeptAsideWarningTest, ASavedGameThatCannotBeKeptAsideIsNeverWrittenOver) {
    const struct {
        const char* what;
        std::function<void(const fs::path& data)> put;
        std::string found;
    } cases[] = {
        {"damaged", [](const fs::path& d) { engine::WriteFileAtomically(d / "data.json", "{broken"); },
         "data.json is damaged"},
        {"on a first start",
         [](const fs::path& d) {
             engine::WriteFileAtomically(d / "data.json", "{broken");
             // With the preferences gone the start counts as a first one, and that is the reason
             // expected in the failure, although the save is broken too.
             fs::remove(d / "prefs.json");
         },
         "data.json was there on a first start"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path data = PlayedOnce("unkept");
        c.put(data);
        engine::LogCapture log;
        {
            engine::TestHost::Options o;
            o.dataDir = data;
            // Matches data.json alone and ignores the flag, so other files are unaffected.
            o.fullDisk = [](const std::string& name, bool) { return name == "data.json"; };
            GameHost game(o);
            // A fixed time is run because the level must not be reached, so there is no state to
            // wait for.
            game.host().AdvanceSeconds(30);
            EXPECT_FALSE(game.InState<LevelState>());
            const std::string failure = GameBootstrapper::instance()->StartFailure();
            EXPECT_NE(failure.find(c.found), std::string::npos) << failure;
            EXPECT_NE(failure.find(" and could not be kept aside"), std::string::npos) << failure;
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, failure));
            // Pausing normally saves, so pause and quit are both sent before the file is compared:
            // neither may replace the old content.
            game.host().engine().SendPause(true);
            game.host().engine().SendQuit();
        }
        EXPECT_EQ(engine::ReadWholeFile(data / "data.json"), "{broken");
        // Both prefixes are checked in both cases, so a copy kept under the other case's name
        // would fail too.
        EXPECT_TRUE(damaged::KeptCopies(data, "data.damaged-").empty());
        EXPECT_TRUE(damaged::KeptCopies(data, "data.old-").empty());
        fs::remove_all(data);
    }
}

/*
 * For each case, plays the game once, spoils or removes one file in its data folder and starts the
 * game again while capturing the log. The name of the kept copy is then read from the folder and
 * put into the expected sentence, so the warning has to agree with what really lies on disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Scripts/Infrastructure/States/LevelState.h"
#include "e2e/GameHost.h"
#include "engine/DamagedCopies.h"
#include "engine/Log.h"

using damaged::Kind;
using e2e::GameHost;
namespace fs = std::filesystem;

namespace {
// Level and whole text must both match; a line that merely contains the sentence does not count.
bool HasWarning(const engine::LogCapture& log, const std::string& text) {
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Warning && line.text == text)
            return true;
    return false;
}

// The data folder of a game played once, as far as the level, and left.
fs::path PlayedOnce(const std::string& name) {
    const fs::path data = fs::temp_directory_path() / ("lg-kept-" + name + "-" + std::to_string(::getpid()));
    // The folder is only cleared, not created, so the game's first run starts without any data.
    fs::remove_all(data);
    engine::TestHost::Options o;
    o.dataDir = data;
    GameHost game(o);
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(game.StepUntilState<LevelState>(30));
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
        // Usually a ".damaged-" name. In the last case data.json is intact, but without prefs.json
        // the start counts as a first one, so the file is kept under "data.old-" instead.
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
        // All cases use the same folder name, which works because PlayedOnce clears the folder
        // first and its game has ended by the time it returns.
        const fs::path data = PlayedOnce("warning");
        c.damage(data);
        // Created after the first run and the damage, so only messages of the second start are
        // searched.
        engine::LogCapture log;
        {
            engine::TestHost::Options o;
            o.dataDir = data;
            GameHost game(o);
            EXPECT_TRUE(game.StepUntilState<LevelState>(30));
        }
        const auto kept = damaged::KeptCopies(data, c.keptPrefix);
        // Exactly one copy is required, and the test stops otherwise, because kept[0] supplies the
        // name for the expected warning.
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(HasWarning(log, c.before + kept[0] + c.after)) << c.before + kept[0] + c.after;
        fs::remove_all(data);
    }
}
